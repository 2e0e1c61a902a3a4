// Choosing a wand, waving it, and the summary of what it earned.
#include "game/GameBase.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovLib.h"
#include "framework/widgets/JovRadioMenu.h"
#include "game/Layers.h"
#include "game/overlays/WandShow.h"
#include "game/rules/Wands.h"
#include "shell/TextColours.h"
#include "state/Globals.h"

namespace {

// Lets the player pick a wand, plays the show in which it is waved, and sums up what it earned. A
// row's number is also its eBoosterType value, which ties together the row texts, the radio
// buttons' tags, touches on a row and m_nWandChoice. Without wands the same window gives advice
// and a way to the store. The show reports its moments through Update, and the dash changes on the
// strike. The summary clears its totals as it closes and lets the game resume.
constexpr SDesignRect kRows = {313, 331, 503, 221};
// Three rows of 74 make 222, which fills the touch area's height of 221. From the top at 331 they
// begin at 331, 405 and 479.
constexpr int kRowHeight = 74;
// Half a row below the top of the area: 331 + 37. The buttons therefore stand at 368, 442 and 516.
constexpr int kFirstRowButtonY = 368;
constexpr std::array<float, kNumWandTypes> kRowTextYs = {231, 172, 113}; // within the window
// Compared with the raw total, not the formatted text: 999999 still gets the 96-point font,
// 1000000 the 64-point one.
constexpr std::uint64_t kMostInLargeFont = 999999;

// Places a node in the window's own space, so that it is scaled with the window.
template <class T>
T* AddToWindow(engine::Node& window, T* node, engine::Vec2 position, engine::Vec2 anchor = kCentre) {
    if (node) {
        node->setAnchor(anchor);
        node->setPosition(position);
        window.addChild(node);
    }
    return node;
}

engine::Label* MakeLabel(const char* text, const char* font) {
    return engine::Label::create(text, AppFont(font), engine::Alignment::Centre);
}

void AddWinTotal(CPopup& popup, std::uint64_t total) {
    if (total == 0)
        popup.AddLabel("TRY AGAIN", "hatten_white_48.fnt", {512, 420});
    else
        popup.AddLabel(FormatCredits(total),
                       total > kMostInLargeFont ? "futura_gold_bold_64.fnt" : "futura_gold_bold_96.fnt", {512, 420});
}

void AddExperienceTotal(CPopup& popup, std::uint64_t total) {
    // The total is kept in hundredths of a point, and the division drops the fraction.
    const std::string text = total != 0 ? std::to_string(total / kHundredths) : "TRY AGAIN";
    SetColor(popup.AddLabel(text, "hatten_white_48.fnt", {512, 400, kCentre, 2.5f}), kTextRed);
    if (total != 0)
        popup.AddLabel("EXPERIENCE POINTS", "hatten_white_48.fnt", {512, 505});
}

} // namespace

void CGameBase::WandButtonCallback(engine::MenuItem*) {
    HideHelpPopup();
    PlayCommonSound(kCommonSound_UseBooster);
    // A press while the window is already open must not build it again.
    if (m_eState != kState_ChooseWand)
        m_eState = kState_ChooseWandEnter;
}

// Without a complete window there is nothing to choose from, so the game goes back to idle.
void CGameBase::OnStateChooseWandEnter() {
    DisableButtons();
    m_eState = CreateWandPopup() ? kState_ChooseWand : kState_IdleEnter;
}

bool CGameBase::CreateWandPopup() {
    const bool hasWands = g_nNumWandsOwned > 0;
    // Any earlier radio menu went with its popup. The pointer stays null when the player has no
    // wands, and ChooseWandRow allows for that.
    m_wandRows = nullptr;
    if (engine::Node* window = OpenLargeWindow(hasWands ? "ui_booster_window.png" : "ui_booster_window_2.png")) {
        if (hasWands)
            AddWandChoices(*window);
        else
            AddWandAdvice(*window);
    }
    return KeepPopupIfComplete();
}

void CGameBase::AddWandChoices(engine::Node& window) {
    const std::string count =
        g_nNumWandsOwned == 1 ? "YOU HAVE 1 WAND" : JovFormat("YOU HAVE %d WANDS", g_nNumWandsOwned);
    SetColor(m_popup.AddLabel(count, "hatten_white_48.fnt", {512, 190}), engine::kBlack);
    AddToWindow(window, MakeLabel("CHOOSE YOUR WAND'S ABILITY", "hatten_white_40.fnt"), {250, 300});

    m_wandRows = m_popup.Adopt(CJovRadioMenu::create(), kGameZ_OverWindowText);
    // The level decides how many rows are open. With 2 choices, rows 0 and 1 get a button, while
    // row 2 is greyed and shows a lock.
    const int choices = CountWandChoices(GetLevel());
    for (int row = 0; row < kNumWandTypes; ++row) {
        engine::Label* text = AddToWindow(window, MakeLabel(kWands[row].choice, "hatten_30_white_stroke_black.fnt"),
                                          {112, kRowTextYs[row]}, kMiddleLeft);
        if (row < choices) {
            // The row is passed as the tag, which WandSelectionButtonCallback and ChooseWandRow
            // use to get from button to wand type and back.
            AddButton(m_wandRows, AppButtonArt("select"), {275, kFirstRowButtonY + row * kRowHeight},
                      Bind(&CGameBase::WandSelectionButtonCallback), row);
        } else {
            SetColor(text, kTextGrey);
            AddToWindow(window, CJovSprite::create(AppImage("ui_booster_window_fs_lock.png")), {61, kRowTextYs[row]});
        }
    }
    // A choice is made from the start, so the use button has a wand type to work with. This row
    // must be an open one, since a locked row has no button for childByTag to find.
    m_nWandChoice = kBooster_DoubleWinnings;
    m_wandRows->SetSelectedItem(static_cast<engine::MenuItem*>(m_wandRows->childByTag(m_nWandChoice)));

    m_popup.AddButton("use_booster", {271, 574, kTopLeft}, Bind(&CGameBase::WandUseButtonCallback));
    m_popup.AddButton("window_back", {571, 574, kTopLeft}, Bind(&CGameBase::WandExitButtonCallback));
}

void CGameBase::AddWandAdvice(engine::Node& window) {
    constexpr char kAdvice[] = "EARN WANDS OCCASIONALLY\nWHEN LEVELING UP, OR BUY\nTHEM IN THE STORE\n\n"
                               "USE WANDS TO EARN MORE COINS\nAND EXPERIENCE POINTS";
    AddToWindow(window, MakeLabel(kAdvice, "hatten_white_40.fnt"), {250, 192});
    m_popup.AddButton("buy_wands", {271, 574, kTopLeft}, Bind(&CGameBase::BuyWandsButtonCallback));
    m_popup.AddButton("window_back", {664, 574, kTopCentre}, Bind(&CGameBase::WandExitButtonCallback));
}

void CGameBase::DestroyWandPopup() {
    // The rows belong to the popup, so the pointer is cleared before the popup closes.
    m_wandRows = nullptr;
    m_popup.Close();
}

// Lets a touch anywhere on a row choose it, not just one on its button. A touch at y 410 is 79
// below the top, which at 74 a row is row 1.
void CGameBase::ChooseWandRow(STouchPoint point) {
    const int row = point.Row(kRows.y, kRowHeight);
    // The row number means something only inside the area, and locked rows are ignored.
    if (!point.IsIn(kRows) || row >= CountWandChoices(GetLevel()))
        return;

    m_nWandChoice = static_cast<eBoosterType>(row);
    if (engine::Node* button = m_wandRows ? m_wandRows->childByTag(row) : nullptr) {
        m_wandRows->SetSelectedItem(static_cast<engine::MenuItem*>(button));
        PlayCommonSound(kCommonSound_GenericButton);
    }
}

void CGameBase::WandSelectionButtonCallback(engine::MenuItem* sender) {
    m_nWandChoice = static_cast<eBoosterType>(sender->tag());
    PlayCommonSound(kCommonSound_GenericButton);
}

void CGameBase::WandExitButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    // Forgets the choice, so a closed window leaves no wand type behind.
    m_nWandChoice = kBooster_None;
    DestroyWandPopup();
    m_eState = kState_IdleEnter;
}

// This version spends no wand and leaves the window open; it does no more than log.
void CGameBase::WandUseButtonCallback(engine::MenuItem*) {
    JovDebugLogWarning("CGameBase::WandUseButtonCallback() Derived classes must implement this function!\n");
}

void CGameBase::BuyWandsButtonCallback(engine::MenuItem* sender) {
    if (m_eState == kState_GameExitWait)
        return;
    // Chosen before BuyButtonCallback starts the scene change. The check above keeps a late press
    // from altering it.
    g_eStoreSectionStart = kStoreSection_Wands;
    BuyButtonCallback(sender);
}

// The show object exists even when this returns false, which is why OnStateShowWandChoiceEnter can
// start it without looking at the result.
bool CGameBase::CreateWand(bool withStars) {
    m_wandShow = std::make_unique<CWandShow>(*this, withStars);
    return m_wandShow->IsComplete();
}

void CGameBase::DestroyWand() {
    m_hud.HideFreeSpinsPicture();
    m_wandShow.reset();
    // Comes last, once the show has been destroyed and no longer holds on to its data.
    JovPurgeData(kJovPurge_All);
}

void CGameBase::OnStateShowWandChoiceEnter() {
    CreateWand(true);
    // Doubled winnings show their tab as the show begins. The other two types wait for the strike.
    if (g_eActiveBoosterType == kBooster_DoubleWinnings)
        StartMultiplierTab(true);
    m_wandShow->Start(g_eActiveBoosterType);
    PlayCommonSound(kCommonSound_HandWand);
    m_eState = kState_ShowWandChoice;
}

void CGameBase::OnStateShowWandChoice() {
    switch (m_wandShow->Update()) {
    case CWandShow::eMoment::Playing: break;
    // The dash changes at the moment the wand strikes, not when the state begins: free spins bring
    // up the wand messages, double experience the boosted bar.
    case CWandShow::eMoment::Strike:
        if (g_eActiveBoosterType == kBooster_FreeSpins)
            UpdateWandMessages();
        else if (g_eActiveBoosterType == kBooster_DoubleExperience)
            m_hud.ExperienceBar().SetBoosted(true);
        break;
    case CWandShow::eMoment::Over:
        DestroyWand();
        m_eState = kState_IdleEnter;
        break;
    }
}

void CGameBase::OnStateWandSummaryEnter() {
    DisableButtons();
    m_bWandSummaryDue = false;
    if (CreateWandSummary())
        m_eState = kState_WandSummary;
    else
        WandSummaryExitButtonCallback(nullptr);
}

bool CGameBase::CreateWandSummary() {
    OpenLargeWindow("ui_booster_results_window.png");
    // Either total counts as earnings, whichever wand was used. The type then decides which of the
    // two is shown.
    const bool earned = g_nSummaryWandWinTotal != 0 || g_nSummaryWandExpTotal != 0;
    m_popup.AddLabel(earned ? "YOUR WAND EARNED" : "YOU DIDN'T WIN THIS TIME", "hatten_48_white_stroke_black.fnt",
                     {512, 290});

    if (m_eSummaryWandType == kBooster_DoubleExperience)
        AddExperienceTotal(m_popup, g_nSummaryWandExpTotal);
    else if (IsWandType(m_eSummaryWandType))
        AddWinTotal(m_popup, g_nSummaryWandWinTotal);

    m_popup.AddButton("buy_wands", {271, 566, kTopLeft}, Bind(&CGameBase::WandSummaryBuyWandsButtonCallback));
    m_popup.AddButton("window_back", {664, 566, kTopCentre}, Bind(&CGameBase::WandSummaryExitButtonCallback));
    PlayCommonSound(kCommonSound_LevelUp);
    return KeepPopupIfComplete();
}

void CGameBase::WandSummaryExitButtonCallback(engine::MenuItem* sender) {
    // A null sender means that no window was opened, so there is no click to play and nothing to
    // close.
    if (sender) {
        PlayCommonSound(kCommonSound_GenericButton);
        DestroyWandSummary();
    }
    m_bWandSummaryDue = false;
    // Both totals go back to zero so that the next wand's summary does not include this one's
    // earnings.
    g_nSummaryWandExpTotal = 0;
    g_nSummaryWandWinTotal = 0;
    ResumeAfterPresentation();
}

// Closes the summary before handing over to the store route, which picks the wands section.
void CGameBase::WandSummaryBuyWandsButtonCallback(engine::MenuItem* sender) {
    DestroyWandSummary();
    BuyWandsButtonCallback(sender);
}
