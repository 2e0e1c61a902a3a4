// What follows a new level: the window that gives a wand, the ring of prizes, and word of an unlocked machine.
#include "game/GameBase.h"

#include "framework/bridges/JovAds.h"
#include "framework/core/JovString.h"
#include "game/AwardLoops.h"
#include "game/Layers.h"
#include "game/overlays/BonusRound.h"
#include "state/Globals.h"

namespace {

// Takes the player through what a new level brings: a wand window if the level gives one, the ring
// of prizes, and a window for an unlocked game. Each state handler does its part and names the
// next state in m_eState. The prize is drawn before the ring is built; m_levelPrize keeps it for
// display, while m_unpaidPrize and m_prizeWandUnpaid hold what is still owed. If the player leaves
// midway, SettleLevelUp works out from the current state what has not yet been given.
constexpr float kBlinkingSeconds = 1.4f;
constexpr float kBurstSeconds = 2;
constexpr float kHurriedSeconds = 0.5f;
constexpr float kWandPrizeSeconds = 4;
constexpr float kPrizeTicks = 23.333332f;

// A higher bet takes precedence: a level that raises both bet and lines shows the bet window. At
// the maximum level the plain window is used.
const char* GetLevelUpWindow(int level, int machineLines) {
    if (!g_bReachedMaxLevel && HasMaxBetIncreased(level))
        return "ui_level_up_window_booster_bet.png";
    if (!g_bReachedMaxLevel && HasMaxPayLinesIncreased(level, machineLines))
        return "ui_level_up_window_booster_line.png";
    return "ui_level_up_window_booster.png";
}

} // namespace

void CGameBase::OnStateLevelUpPopupEnter() {
    DisableButtons();
    const bool givesWand = DoesLevelGiveWand(GetLevel(), m_nMaxLines);
    // Counted before the window is made, so the wand is kept even if the window fails. Without a
    // wand, or without a window, the next stop is the ring.
    if (givesWand)
        ++g_nNumWandsOwned;
    m_eState = givesWand && CreateLevelUpPopup() ? kState_LevelUpPopup : kState_BonusRoundEnter;
}

bool CGameBase::CreateLevelUpPopup() {
    HideHelpPopup();
    const int level = GetLevel();
    OpenLargeWindow(GetLevelUpWindow(level, m_nMaxLines));
    const std::string title = g_bReachedMaxLevel ? "YOU'RE AT MAX LEVEL" : JovFormat("YOU'RE NOW LEVEL %d", level);
    SetColor(m_popup.AddLabel(title, "hatten_white_42.fnt", {512, 189}), engine::kBlack);
    m_popup.AddButton("bonus", {394, 566, kTopLeft}, Bind(&CGameBase::BonusRoundButtonCallback));
    PlayCommonSound(kCommonSound_CrowdCheer);
    return KeepPopupIfComplete();
}

// Ends the cheer that CreateLevelUpPopup started, which might otherwise play on into the ring.
void CGameBase::DestroyLevelUpPopup() {
    StopCommonSound(kCommonSound_CrowdCheer);
    m_popup.Close();
}

void CGameBase::BonusRoundButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyLevelUpPopup();
    m_eState = kState_BonusRoundEnter;
}

// The outcome is fixed before the round is shown.
void CGameBase::DrawLevelPrize() {
    const int level = GetLevel();
    m_levelPrize = GetLevelPrize(level, DrawPrizeTile(level));
    // Held in the balance's unit: a prize of 250 coins becomes 250 * kHundredths.
    m_unpaidPrize = m_levelPrize.coins * kHundredths;
    m_prizeWandUnpaid = m_levelPrize.IsWand();
}

// The exchange clears the debt as it is paid, so a second call gives nothing. Both the count state
// and SettleLevelUp can therefore call it.
void CGameBase::PayPrizeWand() {
    if (std::exchange(m_prizeWandUnpaid, false))
        ++g_nNumWandsOwned;
}

void CGameBase::OnStateBonusRoundEnter() {
    // Reports the level just finished, not the one reached: at level 8 it sends "7".
    CJovAds::AppLovinTrackLevelComplete(std::to_string(GetLevel() - 1).c_str());
    // Must precede CreateBonusRound, which hands m_levelPrize to the ring.
    DrawLevelPrize();
    m_fStateTimer = 0;
    // A ring that cannot be played is skipped, but its prize is still paid in the count state. The
    // ring object exists even then, and the count state relies on it.
    m_eState = CreateBonusRound() ? kState_BonusRoundWaitStart : kState_BonusRoundCountWinEnter;
}

bool CGameBase::CreateBonusRound() {
    HideHelpPopup();
    m_bonusRound =
        std::make_unique<CBonusRound>(*this, GetLevel(), m_levelPrize, Bind(&CGameBase::BonusRoundStartButtonCallback),
                                      Bind(&CGameBase::BonusRoundStopButtonCallback));
    UpdateBonusRoundCreditsAvailable();
    return m_bonusRound->CanBePlayed();
}

void CGameBase::DestroyBonusRound() {
    m_bonusRound.reset();
}

void CGameBase::UpdateBonusRoundCreditsAvailable() {
    if (m_bonusRound)
        m_bonusRound->ShowCredits(g_nCreditsAvailable);
}

void CGameBase::BonusRoundStartButtonCallback(engine::MenuItem*) {
    // Drops a second press, which would start the light again.
    if (m_eState != kState_BonusRoundWaitStart)
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    m_bonusRound->StartLight();
    m_eState = kState_BonusRoundWaitStop;
}

void CGameBase::OnStateBonusRoundWaitStop() {
    // The light moves one step each time StepSeconds has passed; until then the frame does
    // nothing.
    if (m_fStateTimer < m_bonusRound->StepSeconds())
        return;
    m_fStateTimer = 0;
    m_bonusRound->StepLight();
}

void CGameBase::BonusRoundStopButtonCallback(engine::MenuItem*) {
    // Counts only while the light is running, so a repeated press cannot begin the slowing twice.
    if (m_eState != kState_BonusRoundWaitStop)
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    m_bonusRound->WithdrawStopButton();
    m_eState = kState_BonusRoundSlowEnter;
}

void CGameBase::OnStateBonusRoundSlowEnter() {
    // The press settles when the slowing begins, not what is won: m_levelPrize was drawn before
    // the ring appeared.
    m_bonusRound->AimLight();
    m_eState = kState_BonusRoundSlow;
}

void CGameBase::OnStateBonusRoundSlow() {
    if (m_fStateTimer < m_bonusRound->StepSeconds())
        return;
    m_fStateTimer = 0;
    // SlowLight returns true once the light has finished. StepSeconds is asked again on every
    // frame, so the interval may change from step to step.
    if (m_bonusRound->SlowLight())
        m_eState = kState_BonusRoundShowPrizeEnter;
}

void CGameBase::OnStateBonusRoundShowPrizeEnter() {
    // Two clocks: m_fStateTimer measures how long the state lasts, and m_fTimer2 is handed to
    // BlinkLight.
    m_fStateTimer = m_fTimer2 = 0;
    m_eState = kState_BonusRoundShowPrize;
}

void CGameBase::OnStateBonusRoundShowPrize() {
    m_bonusRound->BlinkLight(m_fTimer2);
    // Lasts 1.4 seconds, or 0.5 when the player hurries. If the flag is set at 0.8 seconds, the
    // state ends at the next check.
    if (m_fStateTimer > (m_bSkipCountUp ? kHurriedSeconds : kBlinkingSeconds))
        m_eState = kState_BonusRoundShowBurstEnter;
}

void CGameBase::OnStateBonusRoundShowBurstEnter() {
    m_bonusRound->RevealPrize();
    m_fStateTimer = m_fTimer2 = 0;
    m_eState = kState_BonusRoundShowBurst;
}

void CGameBase::OnStateBonusRoundShowBurst() {
    m_bonusRound->GrowBurst();
    m_bonusRound->BlinkLight(m_fTimer2);
    if (m_fStateTimer > (m_bSkipCountUp ? kHurriedSeconds : kBurstSeconds))
        m_eState = kState_BonusRoundCountWinEnter;
}

void CGameBase::OnStateBonusRoundCountWinEnter() {
    // A wand is handed over whole on entry, while coins are counted out in the state that follows.
    PayPrizeWand();
    m_countUp.Start(m_unpaidPrize, kPrizeTicks);
    m_awardLoops->Play(m_levelPrize.IsWand() ? kAwardLoop_Fair : kAwardLoop_Good);
    m_fStateTimer = 0;
    m_eState = kState_BonusRoundCountWin;
}

void CGameBase::OnStateBonusRoundCountWin() {
    m_bonusRound->TurnBurst();
    // A wand has nothing to count, so its picture simply stays for 4 seconds. Coins move at every
    // tick.
    if (m_fStateTimer < (m_levelPrize.IsWand() ? kWandPrizeSeconds : CCountUp::kTickSeconds))
        return;

    m_fStateTimer = 0;
    // Each tick moves part of the debt into the balance, and the state ends when none is left.
    // Leaving midway loses nothing, as the remainder is still in m_unpaidPrize.
    g_nCreditsAvailable += m_countUp.Take(m_unpaidPrize);
    UpdateBonusRoundCreditsAvailable();
    if (m_unpaidPrize == 0)
        m_eState = kState_BonusRoundExit;
}

void CGameBase::OnStateBonusRoundExit() {
    StopAwardLoop();
    DestroyBonusRound();
    UpdateCreditsAvailable();
    if (g_nNumWandsOwned > 0)
        m_helpPopup.ShowIfDue(*this, kHelpPopup_Wands);

    if (DoesLevelUnlockGame(GetLevel()))
        m_eState = kState_UnlockedGameEnter;
    else
        ResumeAfterPresentation();
}

void CGameBase::GrantUnlock() {
    ++g_nNumMachinesToUnlock;
    LogEvent("Unlocked_new_game");
}

void CGameBase::OnStateUnlockedGameEnter() {
    // Granted before the window is tried, so a failed window costs the player nothing.
    GrantUnlock();
    m_fStateTimer = 0;
    m_eState = CreateUnlockedGamePopup() ? kState_UnlockedGameWait : kState_UnlockedGameExit;
}

bool CGameBase::CreateUnlockedGamePopup() {
    HideHelpPopup();
    OpenLargeWindow("ui_level_up_window_game.png");
    m_popup.AddLabel("You have unlocked a game\nof your choice.  Return to the lobby\n to unlock one game",
                     "hatten_white_42.fnt", {.x = 512, .y = 384, .z = kGameZ_OverWindowText});
    m_popup.AddButton("window_lobby", {390, 566, kTopCentre}, Bind(&CGameBase::LobbyButtonCallback));
    m_popup.AddButton("window_back", {640, 566, kTopCentre}, Bind(&CGameBase::UnlockedGameExitButtonCallback));
    PlayCommonSound(kCommonSound_CrowdCheer);
    return KeepPopupIfComplete();
}

void CGameBase::DestroyUnlockedGamePopup() {
    StopCommonSound(kCommonSound_CrowdCheer);
    m_popup.Close();
}

void CGameBase::UnlockedGameExitButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    m_eState = kState_UnlockedGameExit;
}

// Reached from the back button and also when the window could not be made.
void CGameBase::OnStateUnlockedGameExit() {
    DestroyUnlockedGamePopup();
    ResumeAfterPresentation();
}

// Hands over at once whatever the states from here to the unlocked-game window would have.
void CGameBase::SettleLevelUp() {
    // Relies on the level-up states standing in the enum in the order they are played. Past
    // kState_UnlockedGameEnter everything has been granted already.
    if (m_eState < kState_LevelUpPopupEnter || m_eState > kState_UnlockedGameEnter)
        return;

    // This is the one state in which the level's wand is still to be counted.
    if (m_eState == kState_LevelUpPopupEnter && DoesLevelGiveWand(GetLevel(), m_nMaxLines))
        ++g_nNumWandsOwned;
    // No prize has been drawn up to this point. Drawing in a later state would replace the
    // remainder of the prize already shown.
    if (m_eState <= kState_BonusRoundEnter)
        DrawLevelPrize();
    PayPrizeWand();
    // With 300 of 1000 already counted, this adds the other 700.
    g_nCreditsAvailable += std::exchange(m_unpaidPrize, 0);
    if (DoesLevelUnlockGame(GetLevel()))
        GrantUnlock();
}
