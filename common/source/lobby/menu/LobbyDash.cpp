/*
 * Builds the frame of bars, labels and buttons that the door view and the games menu share, each
 * adding its own bottom piece after Create(). Almost everything hangs under m_root, while the
 * background is a separate child of the screen. The labels and the experience bar are filled once
 * at creation; the balance, sale clock and ticker have public updates for later changes.
 * SelectTickerTape() chooses the ticker's text and UpdateTickerTape() keeps it moving. The methods
 * that use the root or the ticker need one of the two create calls first.
 */
#include "lobby/menu/LobbyDash.h"

#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "shell/Popup.h"
#include "shell/Sheets.h"
#include "state/Globals.h"

namespace {

// On the screen.
constexpr int kBackgroundZ = -1;
constexpr int kDoorViewZ = 0;
constexpr int kGamesMenuZ = 5;

// Within the dash.
constexpr int kTopZ = 0;
constexpr int kFieldZ = 1;
constexpr int kBottomZ = 2;
constexpr int kMenuZ = 5;
constexpr int kSaleClockZ = 5;
constexpr int kSaleBadgeZ = 6;
constexpr int kTickerZ = 2006;

constexpr int kTickerY = 660;
constexpr float kFullBarWidth = 239; // the middle piece is one pixel wide
constexpr float kCappedPercent = 99;

// A coin sale takes precedence over an experience bonus when both are running. Null means that
// there is nothing to announce.
const char* GetTickerText() {
    switch (g_eSaleType) {
    case kSale_Percentage: return "Coin Sale for a limited time.  Get your extra coins now";
    case kSale_Double: return "2x Coin Sale for a limited time.  Get your extra coins now";
    case kSale_Triple: return "3x Coin Sale for a limited time.  Get your extra coins now";
    default: break;
    }
    switch (g_eSpecialXPBonusType) {
    case kSpecialXP_Double: return "For a limited time Earn Double XP on every spin";
    case kSpecialXP_Triple: return "For a limited time Earn Triple XP on every spin";
    default: return nullptr;
    }
}

} // namespace

void CLobbyDash::CreateUIDash(engine::Node& screen, const SDashButtons& buttons) {
    Create(screen, kDoorViewZ, buttons);
    AddSprite(m_root, AppImage("ui_main_menu_dash_bottom.png"), {0, 580, kTopLeft, 1, kBottomZ});
    // Create() makes the arrows for both views. Here they are hidden, not left out, so the
    // pointers stay usable.
    SetVisible(m_leftArrow, false);
    SetVisible(m_rightArrow, false);
}

void CLobbyDash::CreateGameMenuDash(engine::Node& screen, const SDashButtons& buttons,
                                    engine::MenuItem::Callback back) {
    Create(screen, kGamesMenuZ, buttons);
    AddSprite(m_root, AppImage("ui_generic_dash_bottom.png"), {0, 694, kTopLeft, 1, kBottomZ});
    AddButton(m_menu, AppButtonArtWithDisabled("window_back"), {kDesignCentreX, 705, kTopCentre}, std::move(back));
}

void CLobbyDash::Destroy() {
    // The background is not under m_root and has to be removed by itself.
    Remove(m_root, m_background);
    *this = {};
    // Comes last, when the nodes are removed and the reset has let go of the ticker, so that the
    // purge finds their art no longer in use by this dash.
    JovPurgeData(kJovPurge_All);
}

void CLobbyDash::EnableButtons(bool enabled) {
    // The arrows are in a menu of their own, so both must be switched to block all of the dash's
    // buttons.
    JovSetMenuEnabled(m_menu, enabled);
    JovSetMenuEnabled(m_arrowMenu, enabled);
}

void CLobbyDash::EnableArrows(bool left, bool right) {
    SetEnabled(m_leftArrow, left);
    SetEnabled(m_rightArrow, right);
}

void CLobbyDash::UpdateCreditsAvailable() {
    char text[kCreditsTextSize];
    SetText(m_creditsLabel, FormatCreditsString(g_nCreditsAvailable, text, false, true));
    // Remembers which balance the label shows, so a caller can compare it with the current one.
    m_creditsShown = g_nCreditsAvailable;
}

void CLobbyDash::LoadSaleStarBurst() {
    m_saleBadge.Load(*m_root, kSaleBadgeZ);
}

void CLobbyDash::SelectTickerTape() {
    const char* text = GetTickerText();
    // Compares pointers, not characters. That works because GetTickerText() returns the same
    // literal for the same offer; repeated calls then leave the tape alone, and a change of offer
    // loads it once.
    if (std::exchange(m_tickerText, text) != text)
        m_tickerTape->LoadTickerTape(text);
}

void CLobbyDash::ClearTickerTape() {
    // Forgetting the text makes the next SelectTickerTape() load it again, even if the offer is
    // still the same.
    m_tickerText = nullptr;
    m_tickerTape->LoadTickerTape(nullptr);
}

void CLobbyDash::UpdateTickerTape() {
    m_tickerTape->UpdateTickerTape();
}

void CLobbyDash::Create(engine::Node& screen, int z, const SDashButtons& buttons) {
    m_root = engine::Node::create();
    screen.addChild(m_root, z);
    m_background = AddSprite(&screen, AppImage("ui_main_menu_bkgd.png"), {0, 66, kTopLeft, 1, kBackgroundZ});

    AddExperienceBar();
    AddTickerTape();
    m_saleClock.Build(*m_root, 70, 100, kSaleClockZ);
    LoadSaleStarBurst();
    AddSprite(m_root, AppImage("ui_main_menu_dash_top.png"), {0, 0, kTopLeft, 1, kTopZ});
    AddButtons(buttons);
    AddLabels();

    // These write into the labels and bar pieces created above, so they must follow them.
    UpdateCreditsAvailable();
    UpdateLevel();
    UpdateExperience();
}

void CLobbyDash::AddExperienceBar() {
    const auto addPiece = [&](const char* art, int x) {
        // The pieces start hidden, and UpdateExperience() shows them once there is progress. The
        // middle starts at 764 and is at most 239 wide, so a full one ends at 1003 and meets the
        // right cap at 1002.
        return AddHidden(m_root, CJovSprite::create(AppImage(art)), {x, 5, kTopLeft, 1, kFieldZ});
    };
    m_barLeft = addPiece("ui_xp_bar_left.png", 756);
    m_barMiddle = addPiece("ui_xp_bar_mid.png", 764);
    m_barRight = addPiece("ui_xp_bar_right.png", 1002);
}

void CLobbyDash::AddTickerTape() {
    auto* label = CJovShadowLabelBMFont::create("", AppFont("calibri_bold_white_36.fnt").c_str());
    if (AddNode(m_root, label, {.x = kDesignCentreX, .y = kTickerY, .z = kTickerZ}))
        label->setAlignment(engine::Alignment::Centre);
    m_tickerTape = CJovTickerTape::create(label);
    // The centred text starts one screen width right of the middle, rests there and leaves to one
    // width left of it, so a line no wider than the screen begins and ends out of sight.
    m_tickerTape->SetScrollPositions(kTickerY, kDesignCentreX + kDesignWidth, kDesignCentreX, -kDesignCentreX);
}

void CLobbyDash::AddButtons(const SDashButtons& buttons) {
    m_menu = AddMenu(m_root, kMenuZ);
    AddButton(m_menu, AppButtonArtWithDisabled("buy"), {280, 3, kTopLeft}, buttons.buy);
    AddButton(m_menu, AppButtonArtWithDisabled("settings"), {642, 35, kMiddleLeft}, buttons.options);

    // The hold callback is set for a whole menu, so Buy and Settings are kept out of this one.
    m_arrowMenu = CJovMenu::menuWithItems();
    m_arrowMenu->setMenuHoldButtonCallback(buttons.holdArrow);
    m_root->addChild(m_arrowMenu, kMenuZ);
    m_leftArrow = AddButton(m_arrowMenu, AppButtonArtWithDisabled("arrow_left"), {0, 278, kTopLeft}, buttons.leftArrow);
    m_rightArrow =
        AddButton(m_arrowMenu, AppButtonArtWithDisabled("arrow_right"), {939, 278, kTopLeft}, buttons.rightArrow);
}

void CLobbyDash::AddLabels() {
    m_creditsLabel = AddLabel(m_root, "00", AppFont("hatten_white_36.fnt"), {254, 32, kMiddleRight, 1, kFieldZ},
                              engine::Alignment::Right);
    m_levelLabel = AddLabel(m_root, "Level 1", AppFont("impact_22_white_stroke_black.fnt"),
                            {766, 32, kMiddleLeft, 1, kFieldZ}, engine::Alignment::Left);
    m_experienceLabel =
        AddLabel(m_root, "00", AppFont("hatten_40_white_stroke_black.fnt"), {.x = 936, .y = 32, .z = kFieldZ});
}

void CLobbyDash::UpdateLevel() {
    SetText(m_levelLabel, JovFormat("Level %d", GetLevel()));
}

void CLobbyDash::UpdateExperience() {
    const float percent = g_bReachedMaxLevel ? 100 : CalculateExperienceBarPercent(GetExperience());
    SetText(m_experienceLabel, JovFormat("%.2f%%", percent));
    // At zero the bar stays as AddExperienceBar() left it: hidden.
    if (percent <= 0)
        return;

    SetVisible(m_barLeft, true);
    SetVisible(m_barMiddle, true);
    // The rounded end appears from 99 percent, when the middle piece has all but reached it.
    SetVisible(m_barRight, percent >= kCappedPercent);
    if (m_barMiddle)
        m_barMiddle->setScaleX(FittedScale(percent / 100 * kFullBarWidth).x);
}
