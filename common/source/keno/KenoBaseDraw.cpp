// A game of keno, from the bet through the twenty balls to its pay.
#include "keno/KenoBase.h"

#include "framework/core/JovString.h"
#include "state/Globals.h"

namespace {

// The gap between launches at speed 1. StartThrow gets it divided by the speed, so the gaps are
// 0.3, 0.15 and 0.1 seconds, and the last of twenty balls leaves after 19 gaps: about 5.7, 2.85 or
// 1.9 seconds.
constexpr float kSlowLaunchSeconds = 0.3f;

} // namespace

void CKenoBase::OnStateIdle() {
    CWagerGame::OnStateIdle();

    // Free plays that were won on another machine begin before the player can pick.
    const bool freePlayLacksPicks = m_eState == kState_PlayEnter && m_nSpotsPicked < m_nMinSpots;
    // Both tests read the state that the base class has just chosen. Moving on to a bet draws
    // fresh spots but keeps their number, while a free play with too few picks has its count
    // zeroed first, which makes QuickPicks take the maximum.
    const bool autoPlay = m_eState == kState_PlaceBetEnter;
    if (freePlayLacksPicks)
        m_nSpotsPicked = 0;
    if (freePlayLacksPicks || autoPlay) {
        QuickPicks();
        ShowPicks();
    }
}

void CKenoBase::OnStatePlaceBetEnter() {
    // With too few picks the base class is never reached, so no bet is placed, and the game goes
    // back to idle with the reason on the screen.
    if (m_nSpotsPicked >= m_nMinSpots) {
        CWagerGame::OnStatePlaceBetEnter();
        return;
    }
    SetMessage(JovFormat("Need to make a minimum of %d picks", m_nMinSpots).c_str());
    m_eState = kState_IdleEnter;
}

void CKenoBase::OnStatePlayEnter() {
    DisableButtons();
    m_bBonusWon = false;
    BeginPlay();

    // ScoreBall only adds marks, so those of the last draw must go before the new one starts;
    // otherwise they would count as hits when the result is lit.
    ClearGeneratedPicks();
    ClearWinAnimations();
    UpdateKenoBoard();
    SetMessage(JovFormat("If last ball is hit then\nwins are multiplied by %d", kLastBallMultiplier).c_str());
    m_nKenoState = kKenoState_ClearBallsEnter;
    // The game now waits in kState_Play while the keno states run the draw. OnStateKenoShowWin
    // ends the wait by setting kState_PayEnter.
    m_eState = kState_Play;
}

void CKenoBase::DispatchKenoState(float dt) {
    // One handler runs in each update, and the state it sets is served in the next. The Enter
    // states start something once; their partners are polled until it is finished.
    switch (m_nKenoState) {
    case kKenoState_None: break;
    case kKenoState_IdleEnter: OnStateKenoIdleEnter(); break;
    case kKenoState_Idle: OnStateKenoIdle(); break;
    case kKenoState_QuickPickEnter: OnStateKenoQuickPickEnter(); break;
    case kKenoState_QuickPick: OnStateKenoQuickPick(); break;
    case kKenoState_ClearBallsEnter: OnStateKenoClearBallsEnter(); break;
    case kKenoState_ClearBalls: OnStateKenoClearBalls(); break;
    case kKenoState_IntroEnter: OnStateKenoIntroEnter(); break;
    case kKenoState_Intro: OnStateKenoIntro(); break;
    case kKenoState_GenerateNumbersEnter: OnStateKenoGenerateNumbersEnter(); break;
    case kKenoState_GenerateNumbers: OnStateKenoGenerateNumbers(); break;
    case kKenoState_AnimateNumbersEnter: OnStateKenoAnimateNumbersEnter(); break;
    case kKenoState_AnimateNumbers: OnStateKenoAnimateNumbers(dt); break;
    case kKenoState_OutroEnter: OnStateKenoOutroEnter(); break;
    case kKenoState_Outro: OnStateKenoOutro(); break;
    case kKenoState_ShowWinEnter: OnStateKenoShowWinEnter(); break;
    case kKenoState_ShowWin: OnStateKenoShowWin(dt); break;
    }
}

void CKenoBase::OnStateKenoClearBallsEnter() {
    // The first game has no balls to drop and goes straight to the intro. The flag is cleared in
    // either case, as this draw will leave the rack full.
    if (std::exchange(m_bRackEmpty, false)) {
        m_nKenoState = kKenoState_IntroEnter;
        return;
    }
    PlaySound(kKenoSound_Drop);
    m_rack.StartDrop();
    m_nKenoState = kKenoState_ClearBalls;
}

void CKenoBase::OnStateKenoClearBalls() {
    if (m_rack.UpdateDrop())
        m_nKenoState = kKenoState_IntroEnter;
}

void CKenoBase::OnStateKenoIntroEnter() {
    m_rack.MoveMascotIn();
    m_nKenoState = kKenoState_Intro;
}

void CKenoBase::OnStateKenoIntro() {
    if (m_rack.HasMascotArrived())
        m_nKenoState = kKenoState_GenerateNumbersEnter;
}

void CKenoBase::OnStateKenoGenerateNumbersEnter() {
    // All twenty numbers are settled before a ball moves. The throw merely reveals them, so the
    // ball speed has no bearing on the result.
    m_nDrawnNumbers = DrawKenoBalls();
    m_nKenoState = kKenoState_GenerateNumbers;
}

void CKenoBase::OnStateKenoAnimateNumbersEnter() {
    m_rack.StartThrow(m_nDrawnNumbers, kSlowLaunchSeconds / m_nBallSpeed);
    m_nHits = 0;
    m_nKenoState = kKenoState_AnimateNumbers;
}

void CKenoBase::OnStateKenoAnimateNumbers(float dt) {
    if (m_rack.UpdateThrow(dt))
        m_nKenoState = kKenoState_OutroEnter;
}

void CKenoBase::ScoreBall(int ball) {
    // The rack reports a ball by its place in the draw. Numbers start at 1 and spots at 0, so a
    // ball numbered 17 marks spot 16.
    const int spot = m_nDrawnNumbers[ball] - 1;
    m_bSpotDrawn.set(spot);
    UpdateKenoBoard();
    if (!m_bSpotPicked[spot])
        return;
    PlaySound(kKenoSound_Hit);
    // This count only moves the bar on the pay panel. The pay itself is worked out afresh from the
    // picks and the draw in OnStatePayEnter.
    ++m_nHits;
    UpdateHits();
}

void CKenoBase::OnStateKenoOutroEnter() {
    m_rack.MoveMascotOut();
    m_nKenoState = kKenoState_Outro;
}

void CKenoBase::OnStateKenoOutro() {
    if (m_rack.HasMascotArrived())
        m_nKenoState = kKenoState_ShowWinEnter;
}

void CKenoBase::OnStateKenoShowWinEnter() {
    m_board.LightResult(m_bSpotPicked & m_bSpotDrawn, m_nDrawnNumbers.back() - 1);
    if (ScoreKenoDraw(m_bSpotPicked, m_nDrawnNumbers).lastBallWins)
        m_rack.ShowStar();
    m_nKenoState = kKenoState_ShowWin;
}

void CKenoBase::OnStateKenoShowWin(float) {
    m_nKenoState = kKenoState_IdleEnter;
    m_eState = kState_PayEnter;
}

void CKenoBase::OnStatePayEnter() {
    m_bSkipCountUp = false;
    m_fCountTimer = 0;
    m_fTimer3 = 0;
    ClearAnimations();

    // The win is assigned, not added, so working it out again gives the same sum. A bet of 40 with
    // a multiplier of 2 and a Pay() of 3 wins 240.
    g_nGameWin = g_nCreditsBet * g_nWinMultiplier * ScoreKenoDraw(m_bSpotPicked, m_nDrawnNumbers).Pay();
    if (g_nGameWin > 0)
        UpdateStatusMessage(("WON " + FormatCredits(g_nGameWin, true, false)).c_str());
    m_eState = kState_Pay;
}

void CKenoBase::OnStateCountWinEnter() {
    DisableButtons();
    BeginCountUp(g_nSummaryFreespinCount > 0);
}

// A game has won nothing until its last ball has landed.
void CKenoBase::SettleWinnings() {
    // The comparison leans on the order of eKenoState: from kKenoState_OutroEnter on, the last
    // ball has landed. OnStateKenoShowWin puts the keno state back to idle, so a finished draw
    // that awaits its pay is known by kState_PayEnter instead.
    if (m_nKenoState >= kKenoState_OutroEnter || m_eState == kState_PayEnter)
        OnStatePayEnter();
    m_nKenoState = kKenoState_None;
    CWagerGame::SettleWinnings();
}
