/*
 * Shows the double-up table on a popup and plays out the guesses that CGamble decides. The cards
 * are drawn when the object is made, and their faces wait hidden above the back. For each guess
 * the caller uses Guess, then TurnCard, then PutCardAside if it was right; the last two find their
 * card by CardsPlayed, which Guess has already moved on. IsCardAtRest tells when a movement is
 * over, and Linger times the closing message.
 */
#include "game/overlays/DoubleUp.h"

#include "framework/widgets/JovButton.h"
#include "game/Layers.h"
#include "shell/TextColours.h"
#include "state/AssetPaths.h"
#include "state/Credits.h"

namespace {

struct SGuessButton {
    eDoubleUpPick pick;
    const char* stem;
    SPlace place;
};

constexpr SGuessButton kGuessButtons[] = {
    {kDoubleUpPick_Red, "ui_btn_red", {256, 426}},
    {kDoubleUpPick_Black, "ui_btn_black", {768, 426}},
    {kDoubleUpPick_Spade, "ui_btn_spade", {180, 640, kCentre, 0.5f}},
    {kDoubleUpPick_Heart, "ui_btn_heart", {336, 640, kCentre, 0.5f}},
    {kDoubleUpPick_Diamond, "ui_btn_diamond", {692, 640, kCentre, 0.5f}},
    {kDoubleUpPick_Club, "ui_btn_club", {848, 640, kCentre, 0.5f}},
};

// By eSuit, after the back.
constexpr const char* kCardFrames[] = {"ui_card_back.png", "ui_card_ace_spades.png", "ui_card_ace_hearts.png",
                                       "ui_card_ace_diamonds.png", "ui_card_ace_clubs.png"};

constexpr int kCardY = 288;
constexpr int kFirstAsideX = 900;
// Cards put aside are laid out leftwards: the first at 900, the second at 860, the third at 820.
constexpr int kAsideSpacing = 40;
constexpr float kTurnSeconds = 0.4f;
constexpr float kLingerSeconds = 3;

} // namespace

CDoubleUp::CDoubleUp(engine::Node& screen, std::uint64_t stake, const CPopup::Callback& onButton)
    : m_gamble(stake, CGamble::DrawCards()), m_music(AppSound("ui_double_up_loop.ogg")),
      m_winSound(AppSound("ui_double_up_pick_win.ogg")), m_loseSound(AppSound("ui_double_up_pick_lose.ogg")) {
    // Comes before AddCards, which makes its sprites from frame names alone.
    engine::Sheet::load(AppImage("double_up/double_up.plist"));
    m_table.Open(&screen, {.shadeOpacity = 0,
                           .windowZ = kGameZ_SideGameDash,
                           .labelZ = kGameZ_SideGameField,
                           .menuZ = kGameZ_DoubleUpMenu});
    AddScenery();
    AddCards();
    AddButtons(onButton);
    m_music.Play(true);
}

CDoubleUp::~CDoubleUp() {
    m_music.Stop();
    m_table.Close();
}

void CDoubleUp::AddScenery() {
    m_table.AddWindow(AppImage("double_up/ui_double_up_background.jpg"), {0, 66, kTopLeft, 1, kGameZ_DoubleUpTable});
    m_table.AddWindow(AppImage("ui_generic_dash_top.png"), {0, 0, kTopLeft});
    m_table.AddWindow(AppImage("ui_blank_box.png"), {512, 1, kTopCentre, {1.5f, 1}});
    m_winLabel = m_table.AddLabel("", "hatten_white_36.fnt", {512, 12, kTopCentre});
    m_message = m_table.AddLabel("", "hatten_white_36.fnt", {512, 470, kTopCentre});
    m_table.AddWindow(AppImage("ui_generic_dash_bottom.png"), {0, 694, kTopLeft});
}

void CDoubleUp::AddCards() {
    for (int i = 0; i <= CGamble::kNumCards; ++i) {
        // Sprite 0 is the back and sprite i the card for guess i. Suits start at 1, which leaves
        // frame 0 to the back: hearts, 2, picks ui_card_ace_hearts.png.
        const char* frame = kCardFrames[i == 0 ? 0 : m_gamble.GetCards()[i - 1]];
        m_cards[i] = m_table.Add(CJovSprite::createWithSpriteFrameName(frame),
                                 {.x = kDesignCentreX, .y = kCardY, .z = kGameZ_SideGameDash + i});
        SetVisible(m_cards[i], i == 0);
    }
}

void CDoubleUp::AddButtons(const CPopup::Callback& onButton) {
    m_table.AddButton(AppButtonArtWithDisabled("collect"), {256, 288}, onButton, kDoubleUpPick_Collect);
    for (const SGuessButton& guess : kGuessButtons) {
        const SButtonArt frames = ButtonArtWithDisabled(guess.stem);
        // All buttons share one callback, so the tag is what tells them apart. A button that
        // cannot be created is left out.
        if (CJovButton* button =
                CJovButton::create(frames.up.c_str(), frames.down.c_str(), frames.disabled.c_str(), onButton))
            AddNode(m_table.Menu(), button, guess.place)->setTag(guess.pick);
    }
}

void CDoubleUp::TurnCard() {
    // The guess has already been counted, so the first one gives index 1, the first face. Without
    // a guess this would be the back.
    engine::Node* card = m_cards[m_gamble.CardsPlayed()];
    const engine::Vec2 open = FittedScale(1);
    // Only the width starts from zero, which makes the face seem to turn from its edge. The end
    // scale is the one fitted to the screen.
    card->setScaleX(0);
    card->setVisible(true);
    m_cardAction = card->runAction(engine::act::scaleTo(kTurnSeconds, open.x, open.y));
}

void CDoubleUp::PutCardAside() {
    using namespace engine::act;

    m_winSound.Play();
    const int played = m_gamble.CardsPlayed();
    const engine::Vec2 aside = JovDesignToScreen(kFirstAsideX - kAsideSpacing * (played - 1), kCardY);
    // The pauses belong to the action, so the card is not at rest until 1.4 seconds have passed:
    // 0.5 to look at it, 0.4 to move and 0.5 more.
    m_cardAction = m_cards[played]->runAction(sequence({delay(0.5f), moveTo(0.4f, aside), delay(0.5f)}));
}

void CDoubleUp::EnableButtons(bool enabled) {
    JovSetMenuEnabled(m_table.Menu(), enabled);
}

// Total already includes the latest guess, so calling this before the card has turned would give
// the result away.
void CDoubleUp::ShowTotal() {
    const auto times = [this](int factor) { return FormatCredits(Total() * factor, false); };
    SetText(m_message, "Double to\n" + times(2) + "\n\nQuadruple to\n" + times(4));
    SetText(m_winLabel, "WIN " + times(1));
}

void CDoubleUp::ShowLoss() {
    m_loseSound.Play();
    ShowMessage("SORRY\n\nYOU GUESSED WRONG", kTextRed);
}

void CDoubleUp::ShowMaxPicks() {
    ShowMessage("MAX PICKS\n\nGREAT JOB!", kTextYellow);
}

// Uses the same label as the offer to double, which the closing message therefore replaces.
void CDoubleUp::ShowMessage(const char* text, engine::Color colour) {
    m_message->setColor(colour);
    m_message->setText(text);
}

bool CDoubleUp::Linger(float dt) {
    m_lingered += dt;
    // Until then the opacity falls from 242 to 143 within each second: at 1.25 seconds it is 242 -
    // 25 = 217.
    if (m_lingered >= kLingerSeconds)
        return true;
    // It fades a little and snaps back, once a second.
    m_message->setOpacity(static_cast<std::uint8_t>(242 - static_cast<int>(m_lingered * 100) % 100));
    return false;
}

// Only fills up the time; the caller still learns of the end from its next Linger.
void CDoubleUp::SkipLingering() {
    m_lingered = kLingerSeconds;
}
