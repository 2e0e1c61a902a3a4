// The buttons that set the bet, stop a presentation and use a wand.
#include "game/WagerGame.h"

#include "game/rules/Betting.h"
#include "game/rules/Wands.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

// A press that stopped the reels must not also cut the win short.
constexpr float kSkipGuardSeconds = 0.2f;

} // namespace

void CWagerGame::EnableButtons() {
    CGameBase::EnableButtons();
    if (g_nAutoSpinCount == 0)
        Hud().Offer(eHudButton::Spin, true);
    Hud().Offer(eHudButton::Stop, false);
}

void CWagerGame::DisableButtons() {
    CGameBase::DisableButtons();
    Hud().Offer(eHudButton::Spin, false);
}

void CWagerGame::HandleButtonPress() {
    ClearPaylines();
    // The cycle shows the paylines just cleared, so it ends with them.
    if (m_eState == kState_CycleWins)
        m_eState = kState_IdleEnter;
}

// For bets set directly rather than by a base-class button: redraws all three bet fields, then
// tells the game.
void CWagerGame::ShowBet() {
    UpdateNumLines();
    UpdateCreditsPerLine();
    UpdateCreditsBet();
    OnBetChanged();
}

void CWagerGame::DecBetButtonCallback(engine::MenuItem* sender) {
    CGameBase::DecBetButtonCallback(sender);
    // Called after the base class has handled the press, so an override reads the bet as it now
    // stands.
    OnBetChanged();
}

void CWagerGame::IncBetButtonCallback(engine::MenuItem* sender) {
    CGameBase::IncBetButtonCallback(sender);
    OnBetChanged();
}

void CWagerGame::LinesButtonCallback(engine::MenuItem* sender) {
    CGameBase::LinesButtonCallback(sender);
    OnBetChanged();
}

void CWagerGame::MaxBetButtonCallback(engine::MenuItem*) {
    HideHelpPopup();
    PlayCommonSound(kCommonSound_GenericButton);

    // The lines are held to both the machine's and the level's limit, and the balance may then
    // lower the bet further.
    const SBet limit = {.denomIndex = g_nLevelMaxDenomIndex, .lines = std::min(m_nMaxLines, g_nLevelMaxLines)};
    SetBet(LargestAffordableBet(limit, g_nCreditsAvailable));
    ShowBet();

    if (m_eState == kState_CycleWins)
        m_eState = kState_IdleEnter;
    LogEvent("Max_Bet_Pressed");
}

// A held button goes to the end of its range: one step short of it, then an ordinary press.
void CWagerGame::MenuHoldButtonCallback(engine::MenuItem* sender) {
    if (!sender || !sender->isEnabled())
        return;

    if (Hud().Is(eHudButton::Lines, sender)) {
        // With a limit of 20 lines this sets 19 and leaves the last step to the press, so
        // OnBetChanged still runs.
        g_nNumLines = g_nLevelMaxLines - 1;
        LinesButtonCallback(sender);
    } else if (Hud().Is(eHudButton::BetDown, sender)) {
        g_nDenomIndex = 0;
        DecBetButtonCallback(sender);
    } else if (Hud().Is(eHudButton::BetUp, sender)) {
        g_nDenomIndex = g_nLevelMaxDenomIndex - 1;
        IncBetButtonCallback(sender);
    } else if (Hud().Is(eHudButton::Spin, sender) && m_bAutoSpinAllowed) {
        AutoSpinButtonCallback(sender);
    }
}

void CWagerGame::StopButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_StopButton);
    // Ending auto spins does not use up the press: the same one can also skip the win below.
    if (g_nAutoSpinCount > 0) {
        g_nAutoSpinCount = 0;
        UpdateStatusMessage("AUTO SPINS TURNED OFF");
    }

    const bool showingWin = m_eState == kState_Pay || m_eState == kState_CountWin || m_eState == kState_Scatter;
    // BeginCountUp zeroes this timer, so in the count-up a press counts only after the first 0.2
    // seconds. OnStateCountWin then pays the rest at once.
    if (showingWin && m_fTimer3 > kSkipGuardSeconds)
        m_bSkipCountUp = true;
}

void CWagerGame::WandUseButtonCallback(engine::MenuItem* sender) {
    // A call without a sender did not come from a button and leaves the popup alone.
    if (sender)
        DestroyWandPopup();

    // With no wand to spend, any active one is cleared and play returns to idle.
    if (g_nNumWandsOwned < 1) {
        SetActiveWand(kBooster_None);
        UpdateWandMessages();
        m_eState = kState_IdleEnter;
        return;
    }

    --g_nNumWandsOwned;
    SetActiveWand(m_nWandChoice);
    if (g_eActiveBoosterType == kBooster_None) {
        m_eState = kState_IdleEnter;
        return;
    }

    // The return above for no wand keeps the table from being read with that type.
    LogEvent(kWands[g_eActiveBoosterType].event);
    if (g_eActiveBoosterType == kBooster_DoubleWinnings) {
        StartMultiplierTab(true);
    } else if (g_eActiveBoosterType == kBooster_FreeSpins) {
        // This wand replaces the player's bet with a fixed denomination on as many lines as the
        // machine and level allow. ShowBet must follow, as the dash still shows the old one.
        SetBet({.denomIndex = kFreeSpinsWandDenomIndex, .lines = std::min(m_nMaxLines, g_nLevelMaxLines)});
        ShowBet();
    }
    m_eState = kState_ShowWandChoiceEnter;
}
