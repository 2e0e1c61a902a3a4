/*
 * Builds the dash for either lobby view under one root node, then refreshes balance, level and
 * experience through ShowPlayer. The door view passes in a CBonusDash, whose pieces are added
 * between the dash's own; a games menu puts its background on the screen instead of the root.
 * Building is a chain of && calls, so its order is both the order of loading and the point where a
 * failure stops it. Destroying removes the nodes and resets the whole object, ready to be built
 * again.
 */
#include "lobby/menu/dash/LobbyDash.h"

#include "framework/core/JovLib.h"
#include "lobby/menu/dash/BonusDash.h"
#include "shell/Popup.h"
#include "state/Globals.h"

namespace {

// On the screen.
constexpr int kDoorViewZ = 0;
constexpr int kGamesMenuZ = 5;

// Within the dash.
constexpr int kBackgroundZ = 0; // also on the screen, where a games menu has it behind its pages
constexpr int kTopZ = 0;
constexpr int kFieldZ = 1;
constexpr int kBottomZ = 2;
constexpr int kMenuZ = 5;
constexpr int kSaleClockZ = 5;
constexpr int kSaleBadgeZ = 6;
constexpr int kTickerZ = 2006;

constexpr int kTickerY = 660;
// The width of the experience bar at 100 percent, before FittedScale.
constexpr float kFullBarWidth = 239;
constexpr int kPercentY = 32;

// A coin sale comes before an experience bonus when both run, and null means that there is nothing
// to announce.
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

engine::Node* AddBackground(engine::Node& parent) {
    return AddSprite(&parent, AppImage("ui_main_menu_bkgd.png"), {0, 66, kTopLeft, 1, kBackgroundZ});
}

} // namespace

bool CLobbyDash::CreateUIDash(engine::Node& screen, const SDashButtons& buttons, CBonusDash& foot) {
    AddRoot(screen, kDoorViewZ);
    // AddButtons has to come before foot.AddButtons, since it makes the m_menu that is
    // dereferenced there. After a failure the later pieces keep their null pointers, and the calls
    // below the chain still run.
    const bool complete =
        m_gauge.AddBar(*m_root, kFieldZ) && AddBackground(*m_root) && AddSaleSigns() && foot.AddFreePlayBurst(screen) &&
        AddBars("ui_main_menu_dash_bottom.png", 580) && foot.AddNextSpinLabel(screen) && AddButtons(buttons) &&
        foot.AddButtons(*m_root, *m_menu, buttons) && AddArrows(buttons) && AddLabels() && foot.AddCoinBonus(*m_root);
    SetVisible(m_leftArrow, false);
    SetVisible(m_rightArrow, false);
    ShowPlayer();
    return complete;
}

bool CLobbyDash::CreateGameMenuDash(engine::Node& screen, const SDashButtons& buttons) {
    AddRoot(screen, kGamesMenuZ);
    const bool complete =
        m_gauge.AddBar(*m_root, kFieldZ) && (m_background = AddBackground(screen)) && AddSaleSigns() &&
        AddBars("ui_generic_dash_bottom.png", 694) && AddButtons(buttons) &&
        AddButton(m_menu, AppButtonArtWithDisabled("window_back"), {kDesignCentreX, 705, kTopCentre}, buttons.back) &&
        AddArrows(buttons) && AddLabels();
    ShowPlayer();
    return complete;
}

void CLobbyDash::DestroyUIDash() {
    // The node goes first, because the reset clears the pointer to it. The root takes its children
    // along, among them the menus, bars and labels.
    Remove(m_root);
    *this = {};
    JovPurgeData(kJovPurge_All);
}

void CLobbyDash::DestroyGameMenuDash() {
    // This must come before DestroyUIDash, whose reset would clear m_background while the node
    // still hung on the screen.
    Remove(m_background);
    DestroyUIDash();
}

void CLobbyDash::EnableButtons(bool enabled) {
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
    // Kept as a number so that a caller can compare the balance on display with the real one
    // through GetCreditsShown.
    m_creditsShown = g_nCreditsAvailable;
}

void CLobbyDash::LoadSaleStarBurst() {
    m_saleBadge.Load(*m_root, kSaleBadgeZ);
}

void CLobbyDash::SelectTickerTape() {
    const char* text = GetTickerText();
    // Compares pointers, not characters, which is enough because GetTickerText returns literals.
    // An unchanged text is not loaded again, so a running tape goes on undisturbed.
    if (std::exchange(m_tickerText, text) != text && m_tickerTape)
        m_tickerTape->LoadTickerTape(text);
}

void CLobbyDash::ClearTickerTape() {
    // Forgetting the text lets the next SelectTickerTape load it again, even if the same sale is
    // still running.
    m_tickerText = nullptr;
    if (m_tickerTape)
        m_tickerTape->LoadTickerTape(nullptr);
}

void CLobbyDash::UpdateTickerTape() {
    if (m_tickerTape)
        m_tickerTape->UpdateTickerTape();
}

void CLobbyDash::AddRoot(engine::Node& screen, int z) {
    m_root = engine::Node::create();
    screen.addChild(m_root, z);
}

bool CLobbyDash::AddSaleSigns() {
    auto* label = CJovShadowLabelBMFont::create("", AppFont("calibri_bold_white_36.fnt").c_str());
    if (!AddNode(m_root, label, {.x = kDesignCentreX, .y = kTickerY, .z = kTickerZ}))
        return false;
    label->setAlignment(engine::Alignment::Centre);
    m_tickerTape = CJovTickerTape::create(label);
    m_tickerTape->SetScrollPositions(kTickerY, kDesignCentreX + kDesignWidth, kDesignCentreX, -kDesignCentreX);

    if (!m_saleClock.Build(*m_root, 70, 100, kSaleClockZ))
        return false;
    // Its outcome is not part of the answer, so a missing badge does not stop the building as a
    // missing clock does.
    LoadSaleStarBurst();
    return true;
}

bool CLobbyDash::AddBars(const char* bottomArt, int bottomY) {
    return AddSprite(m_root, AppImage("ui_main_menu_dash_top.png"), {0, 0, kTopLeft, 1, kTopZ}) &&
           AddSprite(m_root, AppImage(bottomArt), {0, bottomY, kTopLeft, 1, kBottomZ});
}

bool CLobbyDash::AddButtons(const SDashButtons& buttons) {
    m_menu = AddMenu(m_root, kMenuZ);
    return AddButton(m_menu, AppButtonArtWithDisabled("buy"), {280, 3, kTopLeft}, buttons.buy) &&
           AddButton(m_menu, AppButtonArtWithDisabled("settings"), {642, 35, kMiddleLeft}, buttons.options);
}

bool CLobbyDash::AddArrows(const SDashButtons& buttons) {
    // The arrows have a CJovMenu of their own, which takes the hold callback; EnableButtons
    // therefore has to switch two menus.
    m_arrowMenu = CJovMenu::menuWithItems();
    m_arrowMenu->setMenuHoldButtonCallback(buttons.holdArrow);
    m_root->addChild(m_arrowMenu, kMenuZ);

    const auto addArrow = [&](engine::MenuItem*& arrow, const char* art, int x, const auto& callback) {
        // The assignment is also the result: the member receives the button, or null on failure,
        // which ends the chain below.
        return arrow = AddButton(m_arrowMenu, AppButtonArtWithDisabled(art), {x, 278, kTopLeft}, callback);
    };
    return addArrow(m_leftArrow, "arrow_left", 0, buttons.leftArrow) &&
           addArrow(m_rightArrow, "arrow_right", 939, buttons.rightArrow);
}

bool CLobbyDash::AddLabels() {
    m_creditsLabel = AddLabel(m_root, "00", AppFont("hatten_white_36.fnt"), {254, 32, kMiddleRight, 1, kFieldZ},
                              engine::Alignment::Right);
    return m_creditsLabel && m_gauge.AddLabels(*m_root, kPercentY, kFieldZ);
}

void CLobbyDash::ShowPlayer() {
    UpdateCreditsAvailable();
    UpdateLevel();
    UpdateExperience();
}

void CLobbyDash::UpdateLevel() {
    m_gauge.ShowLevel(GetLevel());
}

void CLobbyDash::UpdateExperience() {
    // At the highest level the bar is simply full, and the experience is not consulted.
    const float percent = g_bReachedMaxLevel ? 100 : CalculateExperienceBarPercent(GetExperience());
    m_gauge.ShowPercent(percent);
    if (percent <= 0)
        return;

    SetVisible(m_gauge.leftCap, true);
    SetVisible(m_gauge.middle, true);
    SetVisible(m_gauge.rightCap, percent >= SExperienceGauge::kCappedPercent);
    // At 50 percent the middle piece is fitted to 0.5 * 239 = 119.5. It is dereferenced here, so
    // it needs the check for a dash whose building stopped early.
    if (m_gauge.middle)
        m_gauge.middle->setScaleX(FittedScale(percent / 100 * kFullBarWidth).x);
}
