// The dash's buttons and fields, and the sub-menu.
#include "game/GameBase.h"

#include "framework/core/JovDebug.h"
#include "game/dash/SubMenu.h"
#include "game/rules/Betting.h"
#include "game/rules/Wands.h"
#include "shell/TextColours.h"
#include "state/Globals.h"
#include "state/Volume.h"

namespace {

// Builds the dash, ties its buttons to callbacks on the game object, and copies the game's figures
// onto it. Bets, credits and wand state live in globals. The Update methods only read them, so
// code that changes a figure must call the matching Update afterwards. Callbacks act by changing
// those globals or by writing m_eState, which the state handlers then follow. The sub-menu is
// built afresh at each opening, and the dash takes no touches while it is up.
constexpr int kAutoSpins = 100;
constexpr std::uint64_t kBigWinPoolDivisor = 1000;
constexpr engine::Color kWandGreen{36, 255, 0};

} // namespace

bool CGameBase::CreateHud() {
    using enum eHudButton;
    return m_hud.Build(*this, {.bottomDash = m_pszDashArt,
                               .spinAnimation = m_pszSpinAnim,
                               .buttons = {{Buy, "buy", Bind(&CGameBase::BuyButtonCallback)},
                                           {Wand, "booster", Bind(&CGameBase::WandButtonCallback)},
                                           {MaxBet, "max", Bind(&CGameBase::MaxBetButtonCallback)},
                                           {Menu, "menu", Bind(&CGameBase::MenuButtonCallback)},
                                           {DoubleUp, "double_up", Bind(&CGameBase::DoubleUpButtonCallback)},
                                           {BetUp, m_pszBetUpArt, Bind(&CGameBase::IncBetButtonCallback)},
                                           {BetDown, m_pszBetDownArt, Bind(&CGameBase::DecBetButtonCallback)},
                                           {Lines, m_pszLinesArt, Bind(&CGameBase::LinesButtonCallback)},
                                           {Spin, m_pszSpinArt, Bind(&CGameBase::PlayButtonCallback)},
                                           {Draw, m_pszDrawArt, Bind(&CGameBase::DrawButtonCallback)},
                                           {Stop, m_pszStopArt, Bind(&CGameBase::StopButtonCallback)}},
                               .onHold = Bind(&CGameBase::MenuHoldButtonCallback)});
}

void CGameBase::EnableButtons() {
    using enum eHudButton;
    // Set ahead of the auto-spin check, so the flag turns true even when the buttons themselves
    // are left as they were.
    m_bButtonsEnabled = true;
    // While auto spins remain, the buttons keep whatever state the last DisableButtons call gave
    // them.
    if (g_nAutoSpinCount != 0)
        return;

    // Bet and lines are locked for as long as a free-spins wand is active; the other wands leave
    // them open.
    const bool betIsFree = g_eActiveBoosterType != kBooster_FreeSpins;
    m_hud.Enable(Lines, betIsFree);
    // Step 0 is the lowest bet, so there is nothing below it to go down to.
    m_hud.Enable(BetDown, betIsFree && g_nDenomIndex > 0);
    m_hud.Enable(BetUp, betIsFree);
    m_hud.Enable(MaxBet, betIsFree);
    // One wand at a time: any active type blocks the choice of another.
    m_hud.Enable(Wand, g_eActiveBoosterType == kBooster_None);
    m_hud.Enable(Buy, true);
    m_hud.Enable(Menu, true);
}

void CGameBase::DisableButtons() {
    using enum eHudButton;
    m_bButtonsEnabled = false;
    // Stop is not in this list, so a state that must block it as well calls DisableStopButton, as
    // the offer windows do.
    for (eHudButton button : {Lines, BetDown, BetUp, Buy, Wand, MaxBet, Menu})
        m_hud.Enable(button, false);
}

void CGameBase::EnableStopButton() {
    m_hud.Enable(eHudButton::Stop, true);
}

void CGameBase::DisableStopButton() {
    m_hud.Enable(eHudButton::Stop, false);
}

// Common end of both bet buttons. SetBet comes first because the labels and the big-win line are
// read from the globals; the number of lines is passed through unchanged.
void CGameBase::SetLineBetStep(int denomIndex) {
    SetBet({.denomIndex = denomIndex, .lines = g_nNumLines});
    UpdateCreditsPerLine();
    UpdateCreditsBet();
    UpdateBigWinMessage();
    HandleButtonPress();
}

void CGameBase::DecBetButtonCallback(engine::MenuItem*) {
    // Both conditions must hold for the press to be dropped. At step 0 with the button still
    // enabled the press goes on, max() keeps the step at 0, and the button is then disabled.
    if (g_nDenomIndex == 0 && !m_hud.IsEnabled(eHudButton::BetDown))
        return;

    HideHelpPopup();
    PlayCommonSound(kCommonSound_GenericButton);
    const int denomIndex = std::max(g_nDenomIndex - 1, 0);
    m_hud.Enable(eHudButton::BetUp, true);
    if (denomIndex == 0)
        m_hud.Enable(eHudButton::BetDown, false);
    SetLineBetStep(denomIndex);
}

void CGameBase::IncBetButtonCallback(engine::MenuItem*) {
    HideHelpPopup();
    PlayCommonSound(kCommonSound_GenericButton);
    m_hud.Enable(eHudButton::BetDown, true);
    // Wraps round at the top: with a level maximum of 4, presses go 3, 4, 0.
    SetLineBetStep(g_nDenomIndex < g_nLevelMaxDenomIndex ? g_nDenomIndex + 1 : 0);
}

void CGameBase::LinesButtonCallback(engine::MenuItem*) {
    HideHelpPopup();
    PlayCommonSound(kCommonSound_GenericButton);
    // Wraps like the bet, but back to kMinLines. With a maximum of 9, a press at 8 gives 9 and the
    // next gives kMinLines.
    SetBet({.denomIndex = g_nDenomIndex, .lines = g_nNumLines < g_nLevelMaxLines ? g_nNumLines + 1 : kMinLines});
    UpdateNumLines();
    UpdateCreditsBet();
    if (m_eState == kState_CycleWins)
        m_eState = kState_IdleEnter;
}

void CGameBase::PlayButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_SpinButton);
    ClearAnimations();
    DestroyCoinExplosion();
    ClearPaylines();
    HideHelpPopup();
    // The screen is cleared on every press, but a new bet is placed only when no respins are owed
    // and no bonus total is pending.
    if (g_nRespinsToAward == 0 && g_nBonusTotal == 0)
        m_eState = kState_PlaceBetEnter;
}

void CGameBase::MenuHoldButtonCallback(engine::MenuItem*) {
    JovDebugLogWarning("CGameBase::MenuHoldButtonCallback() Derived classes must implement this function!\n");
}

// Serves both the dash button and the sub-menu's own menu entry. With the sub-menu open the dash
// is deaf to touches, so the closing press comes from the sub-menu.
void CGameBase::MenuButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    ClearPaylines();
    HideHelpPopup();
    if (m_bSubMenuShown)
        HideSubMenuPopup();
    else
        ShowSubMenuPopup();
}

void CGameBase::ShowSubMenuPopup() {
    const CSubMenu::SCallbacks callbacks = {.payTable = Bind(&CGameBase::PayTableButtonCallback),
                                            .soundOn = Bind(&CGameBase::SoundOnButtonCallback),
                                            .soundOff = Bind(&CGameBase::SoundOffButtonCallback),
                                            .autoSpin = Bind(&CGameBase::AutoSpinButtonCallback),
                                            .lobby = Bind(&CGameBase::LobbyButtonCallback),
                                            .menu = Bind(&CGameBase::MenuButtonCallback)};
    m_subMenu = std::make_unique<CSubMenu>(*this, callbacks, m_bAutoSpinAllowed);
    m_bSubMenuShown = true;
    m_hud.SetTakesTouches(false);
}

// Also called when no sub-menu is open, as by LeaveForLobby; resetting the empty pointer then does
// nothing.
void CGameBase::HideSubMenuPopup() {
    ClearPaylines();
    m_bSubMenuShown = false;
    m_hud.SetTakesTouches(true);
    m_subMenu.reset();
}

// Each of the two sound buttons is named for what it shows, and does the opposite.
void CGameBase::SoundOnButtonCallback(engine::MenuItem*) {
    // Played before muting, or the click would not be heard.
    PlayCommonSound(kCommonSound_GenericButton);
    SetMuted(true);
}

void CGameBase::SoundOffButtonCallback(engine::MenuItem*) {
    // Unmuted first, so that the click is heard.
    SetMuted(false);
    PlayCommonSound(kCommonSound_GenericButton);
}

// The flag is set before ApplyVolumeOptions so that the new value is the one in force. The
// sub-menu may be closed, hence the check.
void CGameBase::SetMuted(bool muted) {
    g_bMute = muted;
    ApplyVolumeOptions();
    if (m_subMenu)
        m_subMenu->ShowMuted(muted);
}

void CGameBase::AutoSpinButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    ClearAnimations();
    HideSubMenuPopup();
    // A balance below the bet starts no auto spins, though the sub-menu still closes and the event
    // is still logged.
    if (g_nCreditsAvailable >= g_nCreditsBet) {
        g_nAutoSpinCount = kAutoSpins;
        m_eState = kState_IdleEnter;
    }
    LogEvent("Auto_Spin_Pressed");
}

// The dash does not follow the balance by itself. During the prize count only the ring's own
// display is refreshed, and the dash catches up in OnStateBonusRoundExit.
void CGameBase::UpdateCreditsAvailable() {
    m_hud.SetCredits(g_nCreditsAvailable);
}

void CGameBase::UpdateLevel() {
    m_hud.ExperienceBar().SetLevel(GetLevel());
}

void CGameBase::UpdateExperience() {
    m_hud.ExperienceBar().SetExperience(GetExperience());
}

void CGameBase::UpdateCreditsPerLine() {
    m_hud.SetLineBet(g_nCreditsPerLine);
}

void CGameBase::UpdateNumLines() {
    m_hud.SetLines(g_nNumLines);
}

void CGameBase::UpdateCreditsBet() {
    m_hud.SetTotalBet(g_nCreditsBet);
}

void CGameBase::UpdateCreditsWon() {
    m_hud.SetWon(g_nLastCreditsWon);
}

// A null colour means gold.
void CGameBase::UpdateStatusMessage(const char* text, const engine::Color* colour) {
    m_hud.SetStatus(text, colour ? *colour : kTextGold);
}

void CGameBase::UpdateBigWinMessage() {
    std::string text;
    // With 12 auto spins left the line opens "12 AUTO SPINS REMAINING - ". The count is left out
    // while respins are owed.
    if (g_nAutoSpinCount > 0 && g_nRespinsToAward == 0)
        text = JovFormat("%d AUTO SPINS REMAINING - ", g_nAutoSpinCount);
    // The pool is picked by bet step, which is why SetLineBetStep refreshes this message.
    text += FormatCredits(g_nCreditsPerLine, false, false) + " BIG WIN IS " +
            FormatCredits(g_nBigWins[g_nDenomIndex] / kBigWinPoolDivisor, false, false);
    UpdateStatusMessage(text.c_str(), &kTextYellow);
}

void CGameBase::UpdateWandMessages() {
    const int plays = g_nActiveWandSpinsLeft;
    // Blanks both lines when no plays are left. The type check also keeps any value that is not a
    // wand from being used as an index into the descriptions below.
    if (plays < 1 || !IsWandType(g_eActiveBoosterType)) {
        m_hud.SetWandMessages("", "", kWandGreen);
        return;
    }
    m_hud.SetWandMessages(g_pWandStatusDescriptions[g_eActiveBoosterType],
                          JovFormat("%d %s REMAINING", plays, plays == 1 ? "PLAY" : "PLAYS").c_str(),
                          g_eActiveBoosterType == kBooster_FreeSpins ? kTextYellow : kWandGreen);
}
