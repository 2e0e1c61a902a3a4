// The course of a play: from idle through the bet and the count-up to the experience that it earns.
#include "game/WagerGame.h"

#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "framework/slots/JovMathModel.h"
#include "game/rules/Betting.h"
#include "game/rules/Wands.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "state/save/Settings.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kStatusCheckInterval = 4 * kSecondsPerHour;
constexpr float kFreePlayIntroSeconds = 3.2f;
constexpr float kBeforeBonusSeconds = 0.6f;
constexpr float kBonusFadeSeconds = 0.1f;
constexpr int kPlaysBetweenSaves = 10;

// The bonus screen takes the game screen's place in the middle of a play; the next game screen picks it up from here.
struct {
    bool freePlay = false;
    int introFreeSpins = 0;
    bool freeSpinSummaryDue = false;
    bool wandSummaryDue = false;
} s_interruptedPlay;

// Answers true once for each check that is due.
bool TakeStatusCheck() {
    // The foreground flag stays set while the interval has not passed, so a return to the app that
    // came too early still leads to a check later.
    if (!g_bAppEnteredForeground || GetTimeInSeconds() - g_dwCheckForUpdateTime < kStatusCheckInterval)
        return false;
    g_dwCheckForUpdateTime = GetTimeInSeconds();
    g_bAppEnteredForeground = false;
    return true;
}

// Free plays can follow a player into keno before any machine has selected a model.
int NextFreePlayMultiplier() {
    // StartFreePlay lowers the number left before it asks, so the first of 10 free plays passes 10
    // - 9 = 1 as its place in the run.
    return g_pCurrentMathModel ? g_pCurrentMathModel->GetFreespinMult(g_nRespinsWon - g_nRespinsToAward, g_nRespinsWon)
                               : 1;
}

// The balance and the won total grow by the same amount, so the two fields stay in step while a
// win is counted.
void CreditWin(std::uint64_t amount) {
    g_nCreditsAvailable += amount;
    g_nLastCreditsWon += amount;
}

void AddBetExperience() {
    // A bet of 50 with multipliers of 2 and 1 earns 100. The wand's summary below takes all of it,
    // not just the extra half.
    const std::uint64_t earned = g_nCreditsBet * g_nExperienceMultiplier * g_nSpecialXPMult;
    g_nExperience += earned;
    if (g_eActiveBoosterType == kBooster_DoubleExperience)
        g_nSummaryWandExpTotal += earned;
}

void SaveNowAndThen() {
    // The first nine calls only count; the tenth saves and starts the count again.
    if (++g_nPlaySaveCounter < kPlaysBetweenSaves)
        return;
    CSettings().SaveBinary(kUserDataFile);
    g_nPlaySaveCounter = 0;
}

} // namespace

bool CWagerGame::init() {
    // The limits come before the base builds the dash, so that a denomination too high for the
    // level is already cut down by then.
    TakeLevelLimits();
    g_nDenomIndex = std::min(g_nDenomIndex, g_nLevelMaxDenomIndex);
    ClearAnimations();
    if (!CGameBase::init())
        return false;
    UpdateNumLines();
    ShowWandInForce();
    return true;
}

void CWagerGame::TakeLevelLimits() {
    const int level = GetLevel();
    // The tighter limit holds: a level that allows 50 lines on a machine of 20 gives 20.
    g_nLevelMaxLines = std::min(GetMaxPayLinesForLevel(level), m_nMaxLines);
    g_nLevelMaxDenomIndex = GetMaxBetIndexForLevel(level);
}

void CWagerGame::ShowWandInForce() {
    if (g_eActiveBoosterType == kBooster_DoubleWinnings) {
        g_nWinMultiplier = kWands[kBooster_DoubleWinnings].winMultiplier;
        StartMultiplierTab(true);
    } else if (g_nRespinMultiplier > 1) {
        StartMultiplierTab(true);
    } else if (g_eActiveBoosterType == kBooster_DoubleExperience) {
        g_nExperienceMultiplier = kWands[kBooster_DoubleExperience].experienceMultiplier;
        Hud().ExperienceBar().SetBoosted(true);
    }
}

sScoreCardEntry& CWagerGame::ScoreCard() {
    // A negative game number falls back to the first row instead of indexing before the array.
    return g_sScoreCardStats.cards[std::max(g_nCurrentGame, 0)];
}

void CWagerGame::OnStateIdleEnter() {
    EnableButtons();
    ClearAnimations();

    // Auto spins are announced only when no free plays wait, since those go first. A refusal sets
    // m_bKeepMessage so that its advice is not overwritten by the two messages below.
    if (g_nAutoSpinCount > 0 && g_nRespinsToAward < 1)
        UpdateStatusMessage(JovFormat("%d AUTO SPINS REMAINING", g_nAutoSpinCount).c_str());
    else if (!m_bKeepMessage && g_nLastCreditsWon != 0)
        UpdateStatusMessage(("TOTAL WON " + FormatCredits(g_nLastCreditsWon, false, m_style.groupsDigits)).c_str());
    else if (!m_bKeepMessage)
        UpdateStatusMessage("GOOD LUCK!");

    UpdateWandMessages();
    g_nGameWin = 0;
    m_eState = m_nIntroFreeSpins > 0 ? kState_FreePlayIdleEnter : kState_Idle;
}

void CWagerGame::OnStateIdle() {
    // The check takes its flag down, so the next time round idle carries on to the play.
    if (TakeStatusCheck()) {
        m_eState = kState_CheckStatusEnter;
        return;
    }

    m_bFreePlay = g_nRespinsToAward > 0;
    if (m_bFreePlay) {
        StartFreePlay();
        return;
    }

    // Outside a free run the run's multiplier must not act on a paid play. UpdateAllPays comes
    // after the reset because it multiplies the two globals afresh.
    g_nRespinMultiplier = 1;
    UpdateAllPays();
    ShowFreeSpinHeader(false);
    if (g_nAutoSpinCount > 0)
        m_eState = kState_PlaceBetEnter;
}

void CWagerGame::StartFreePlay() {
    Hud().Offer(eHudButton::DoubleUp, false);
    // Counted down before it is shown, so the header gives the plays left after this one.
    Hud().SetFreeSpinCount(--g_nRespinsToAward);
    ShowFreeSpinHeader(true);

    if (const int multiplier = NextFreePlayMultiplier(); multiplier != g_nRespinMultiplier) {
        g_nRespinMultiplier = multiplier;
        StartMultiplierTab(true);
        UpdateAllPays();
    }

    // This is the last play of the run. The summary itself waits for OnStateAddExperience, after
    // the win has been counted.
    if (g_nRespinsToAward == 0)
        m_bFreeSpinSummaryDue = true;
    ++g_nSummaryFreespinCount;
    LogEvent("Spin_Free");
    m_eState = kState_PlayEnter;
}

void CWagerGame::OnStateFreePlayIdleEnter() {
    DisableButtons();
    CreateFreeSpinIntro();
    Hud().SetFreeSpinCount(g_nRespinsToAward);
    ShowFreeSpinHeader(true);
    m_fStateTimer = 0;
    m_eState = kState_FreePlayIdle;
}

void CWagerGame::OnStateFreePlayIdle() {
    if (m_fStateTimer < kFreePlayIntroSeconds)
        return;
    DestroyFreeSpinIntro();
    EnableButtons();
    // Were this left set, OnStateIdleEnter would show the intro again.
    m_nIntroFreeSpins = 0;
    m_eState = kState_Idle;
}

void CWagerGame::OnStatePlaceBetEnter() {
    Hud().Offer(eHudButton::DoubleUp, false);

    // A play on a paying wand skips the balance check, the bet and OnBetPlaced.
    if (IsWandPaying()) {
        m_eState = kState_PlayEnter;
        return;
    }
    if (g_nCreditsAvailable < g_nCreditsBet) {
        RefuseBet();
        return;
    }

    TakeBet();
    UpdateCreditsAvailable();
    OnBetPlaced();
    if (g_nAutoSpinCount > 0)
        --g_nAutoSpinCount;
    m_bKeepMessage = false;
    m_eState = kState_PlayEnter;
}

void CWagerGame::RefuseBet() {
    // Tries the same lines at denomination index 1. A balance above that total goes back to idle
    // with the advice to bet less; otherwise the way leads to the coin popup.
    const bool smallerBetWouldDo = g_nCreditsAvailable > SBet{.denomIndex = 1, .lines = g_nNumLines}.Total();
    const char* advice = smallerBetWouldDo ? "DECREASE THE BET AMOUNT" : "BUY SOME IN OUR STORE";
    UpdateStatusMessage(JovFormat("NOT ENOUGH CREDITS TO %s, %s", m_style.verb, advice).c_str());
    m_bKeepMessage = true;
    // With auto spins left on, idle would place the same bet again at once.
    g_nAutoSpinCount = 0;
    m_eState = smallerBetWouldDo ? kState_IdleEnter : kState_BuyCoinsPopupEnter;
}

void CWagerGame::BeginPlay() {
    g_nLastCreditsWon = 0;
    UpdateCreditsWon();

    // Free plays do not use up the wand. The summary falls due on the one play that takes the
    // count from 1 to 0, as later plays no longer enter this block.
    if (g_nActiveWandSpinsLeft > 0) {
        if (!m_bFreePlay)
            --g_nActiveWandSpinsLeft;
        UpdateWandMessages();
        if (g_nActiveWandSpinsLeft == 0)
            m_bWandSummaryDue = true;
    }
    ++ScoreCard().spins;
}

void CWagerGame::OnStatePay() {
    // The timer is added to but not reset here, so it has to be near zero on entry for the full
    // pause before a bonus.
    m_fCountTimer += m_fFrameTime;
    if (!m_bBonusWon)
        m_eState = kState_CountWinEnter;
    else if (m_fCountTimer > kBeforeBonusSeconds)
        m_eState = kState_BonusEnter;
}

void CWagerGame::OnStateBonusEnter() {
    m_eState = kState_Bonus;
    SaveState();
    g_bFromBonus = true;
    g_eNextScene = m_eBonusScene;
    ++ScoreCard().bonusGames;
    // Must be filled before either way on, since CollectBonusAward reads it both after a bonus
    // screen and in the fallback below.
    s_interruptedPlay = {m_bFreePlay, m_nIntroFreeSpins, m_bFreeSpinSummaryDue, m_bWandSummaryDue};

    if (engine::Scene* bonus = SceneClassFactory(m_eBonusScene)) {
        FadeToScene(bonus, kBonusFadeSeconds);
        return;
    }
    LoadState();
    g_nBonusTotal = DrawUnplayedBonus();
    CollectBonusAward();
}

void CWagerGame::CollectBonusAward() {
    g_bFromBonus = false;
    // Taking the flags also empties the store, so a later bonus cannot pick up those of this play.
    const auto play = std::exchange(s_interruptedPlay, {});
    m_bFreePlay = play.freePlay;
    m_nIntroFreeSpins = play.introFreeSpins;
    m_bFreeSpinSummaryDue = play.freeSpinSummaryDue;
    m_bWandSummaryDue = play.wandSummaryDue;

    // Turns line bets into credits: 20 line bets at 5 credits a line, on a free play worth 3 with
    // no win multiplier, make 300. They join what the play itself had already won.
    g_nBonusTotal *= g_nCreditsPerLine * g_nRespinMultiplier * g_nWinMultiplier;
    g_nGameWin += g_nBonusTotal;

    if (g_nRespinsToAward > 0) {
        Hud().SetFreeSpinCount(g_nRespinsToAward);
        ShowFreeSpinHeader(true);
    }
    DisableButtons();
    m_eState = kState_CountWinEnter;
}

void CWagerGame::BeginCountUp(bool inFreeRun) {
    // The summaries take the win now because the count-up empties g_nGameWin.
    if (inFreeRun)
        g_nSummaryFreespinTotal += g_nGameWin;
    if (g_eActiveBoosterType == kBooster_DoubleWinnings || g_eActiveBoosterType == kBooster_FreeSpins)
        g_nSummaryWandWinTotal += g_nGameWin;
    // The size of the run is kept until its last play, as NextFreePlayMultiplier needs it to find
    // the place in the run.
    if (g_nRespinsToAward < 1)
        g_nRespinsWon = 0;
    g_nBonusTotal = 0;

    if (g_nGameWin == 0) {
        m_eState = kState_NoWinEnter;
        return;
    }
    CountWinInit(false);
    // StopButtonCallback compares this timer with its guard time, so a press right at the start
    // does not cut the count short.
    m_fTimer3 = 0;
    m_eState = kState_CountWin;
}

void CWagerGame::OnStateCountWin() {
    LaunchWinCoins(m_style.coinsAtRandomAngles);

    m_fCountTimer += m_fFrameTime;
    // A skip pays the whole remainder in one step and leaves g_nGameWin at zero, which ends the
    // state below.
    if (m_bSkipCountUp) {
        ClearWinCoins();
        StopAwardLoop();
        CreditWin(std::exchange(g_nGameWin, 0));
    } else if (m_fCountTimer >= CCountUp::kTickSeconds) {
        // Set to zero rather than lowered by a tick, so a long frame still pays just one tick.
        m_fCountTimer = 0;
        CreditWin(m_countUp.Take(g_nGameWin));
    } else {
        return;
    }
    UpdateCreditsAvailable();
    UpdateCreditsWon();

    if (g_nGameWin == 0) {
        // Both the last tick and a skip come through here, so the shower and its looping sound
        // stop either way.
        DestroyWindfall();
        OnWinCounted();
    }
}

void CWagerGame::OnStateAddExperienceEnter() {
    CountPlayingDay();
    CheckSpecialXPBonus();

    const int levelBefore = GetLevel();
    // Unless the style says otherwise, plays of a free run or of the free-spins wand earn no
    // experience.
    if (m_style.experienceOnFreePlays || !(m_bFreePlay || g_eActiveBoosterType == kBooster_FreeSpins))
        AddBetExperience();
    // The pending flag is taken first, so it is cleared even if this bet reaches a new level as
    // well.
    const bool levelUp = std::exchange(m_bLevelUpPending, false) || GetLevel() != levelBefore;

    // Kept for the summary before EndSpentWand can set the active type to none.
    m_eSummaryWandType = g_eActiveBoosterType;
    EndSpentWand();
    UpdateLevel();
    UpdateExperience();

    // The free-play flag is given up here, and its old value lets OnStateCycleWinsEnter withhold
    // the double-up.
    m_bLastPlayWasFree = std::exchange(m_bFreePlay, false);
    if (m_bLastPlayWasFree && g_nRespinsToAward < 1) {
        g_nRespinMultiplier = 1;
        UpdateAllPays();
    }

    if (levelUp) {
        // A new level can change the line and bet limits, so they are read again before the next
        // bet.
        TakeLevelLimits();
        m_bSkipCountUp = false;
    }
    m_eState = levelUp ? kState_LevelUpPopupEnter : kState_AddExperience;

    if (m_style.savesEveryTenthPlay)
        SaveNowAndThen();
}

void CWagerGame::EndSpentWand() {
    if (g_nActiveWandSpinsLeft > 0 || g_eActiveBoosterType == kBooster_None)
        return;
    SetActiveWand(kBooster_None);
    UpdateAllPays();
    UpdateWandMessages();
    Hud().ExperienceBar().SetBoosted(false);
}

void CWagerGame::OnStateAddExperience() {
    // A free run that won nothing has no summary, and must not leave one due for a later win.
    if (m_bFreeSpinSummaryDue && g_nSummaryFreespinTotal == 0) {
        m_bFreeSpinSummaryDue = false;
        g_nSummaryFreespinCount = 0;
    }

    // The free run's summary goes before the wand's. With neither due, only a win with no free or
    // automatic play to follow is cycled.
    if (m_bFreeSpinSummaryDue) {
        m_eState = kState_FreeSpinSummaryEnter;
    } else if (m_bWandSummaryDue) {
        m_eState = kState_WandSummaryEnter;
    } else if (g_nLastCreditsWon == 0 || g_nRespinsToAward > 0 || g_nAutoSpinCount > 0) {
        ClearPaylines();
        m_eState = kState_IdleEnter;
    } else {
        m_eState = kState_CycleWinsEnter;
    }
}

void CWagerGame::OnStateCycleWinsEnter() {
    EnableButtons();
    if (g_bEnableDoubleUp && !m_bLastPlayWasFree)
        Hud().Offer(eHudButton::DoubleUp, true);
    ClearPaylines();
    ClearAnimations();
    UpdateAllPays();
    m_eState = kState_CycleWins;
}

void CWagerGame::OnStateCycleWins() {
    // There is no time limit: the state lasts until this flag is set or a button handler changes
    // the state.
    if (!m_bSkipCountUp)
        return;
    ClearAnimations();
    m_eState = kState_IdleEnter;
}
