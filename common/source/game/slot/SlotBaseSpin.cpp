// From a placed bet to an evaluated spin: the stops, the reels, the wild-reel pick and the touches on the reels.
#include "game/slot/SlotBase.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovRandom.h"
#include "framework/slots/JovWinEvaluation.h"
#include "game/slot/WinRules.h"
#include "state/Globals.h"

#include <cinttypes>

namespace {

constexpr float kPaidSpinSeconds = 1.1f;
constexpr float kFreeSpinSeconds = 0.6f;

// The gap between g_nRespinsWon and g_nRespinsToAward at which a run that has won nothing gets a
// scripted outcome: 10 won with 7 still to come makes 3.
constexpr int kConsoledFreeSpin = 3;
// Must be exceeded, so a count of 4 is the first to qualify, whereas level 2 itself still does.
constexpr int kGiftAfterSpins = 3;
constexpr int kGiftUpToLevel = 2;

constexpr SDesignRect kReelArea{24, 72, 976, 480};
constexpr SDesignRect kTopPickArea{242, 76, 176, 160};
constexpr SDesignRect kBottomPickArea{242, 438, 176, 160};
constexpr SDesignRect kMeterArea{472, 556, 80, 88};

bool IsFreeSpinRun() {
    // Tests the size of the last award, not the spins left, so a run still counts as one after
    // g_nRespinsToAward has dropped to 0.
    return g_nRespinsWon != 0;
}

JovPerReel DrawStops(const SJovReelData& strips) {
    JovPerReel stops{};
    // Entries past the strips' own reel count keep stop 0.
    for (int reel = 0; reel < strips.reels; ++reel)
        stops[reel] = JovRandomInt(strips.length[reel]);
    return stops;
}

void LogPlay() {
    // With no current game, an index below 0, nothing is counted and the log shows 0 plays.
    const std::uint64_t plays = g_nCurrentGame >= 0 ? ++g_dwGameStats[g_nCurrentGame].front() : 0;
    JovDebugLogChannel(0, "PlayCount = %d\n", static_cast<int>(plays));
    JovDebugLogChannel(0, "Credits Available = %" PRIu64 "\n", g_nCreditsAvailable);
    JovDebugLogChannel(0, "PlayBet = %" PRIu64 "\n", g_nCreditsBet);
}

} // namespace

// Settles the outcome while the reels are only starting: random stops are started, evaluated as a
// trial and exchanged for a scripted outcome if they lose. OnStatePlay then only has to wait for
// the reels.
void CSlotBase::OnStatePlayEnter() {
    m_progressiveTab.HideProgressiveTab();
    DisableButtons();

    const bool freeRun = IsFreeSpinRun();
    m_reels->SetSpinDuration(freeRun ? kFreeSpinSeconds : kPaidSpinSeconds);
    if (freeRun)
        ReverseEveryOtherReel();
    StartReels(DrawStops(*g_pCurrentMathModel->GetReelData()));
    // The trial passes false for `final`, so LogPlay does not count the play here; the counted
    // evaluation comes in OnStateEvaluateEnter.
    if (!EvaluateWin(m_bFreePlay, false))
        ReplaceLosingOutcome();
    // Pairs with the call above: both must cover the same reels, and both the first start and a
    // restart from a deck must lie between them.
    if (freeRun)
        ReverseEveryOtherReel();

    (freeRun ? m_freeSpinSounds : m_spinSounds).PlayNext();
    BeginPlay();
    m_eState = kState_Play;
}

void CSlotBase::StartReels(const JovPerReel& stops) {
    for (int reel = 0; reel < m_reels->GetReelCount(); ++reel)
        m_reels->StartReel(reel, stops[reel], false);
}

void CSlotBase::ReverseEveryOtherReel() {
    for (int reel = 0; reel < m_reels->GetReelCount(); reel += 2)
        m_reels->ReverseReel(reel);
}

// Two wins are scripted: one for a run of free spins that starts with nothing, and a new player's first five of a kind.
void CSlotBase::ReplaceLosingOutcome() {
    if (IsFreeSpinRun() && g_nSummaryFreespinTotal == 0 && g_nRespinsWon - g_nRespinsToAward == kConsoledFreeSpin) {
        // No deck is chosen for this case; the draw uses whatever the model has selected already.
        StartReelsFromDeck();
    } else if (g_bGiveFirst5OfAKind && g_sScoreCardStats.cards.front().spins > kGiftAfterSpins &&
               GetLevel() <= kGiftUpToLevel) {
        // Selected for this one draw and put back to none after it, so that later draws do not
        // come from the gift deck.
        g_pCurrentMathModel->SelectDeck(kJovDeck_FirstFiveOfAKind);
        StartReelsFromDeck();
        g_pCurrentMathModel->SelectDeck(kJovDeck_None);
        g_bGiveFirst5OfAKind = false;
    }
}

// Starts the reels a second time, over the random stops; when the deck yields no entry, those
// stops stand.
void CSlotBase::StartReelsFromDeck() {
    if (const CJovDeckEntry* entry = g_pCurrentMathModel->GetDeckRandomReelStops())
        StartReels(entry->stops);
}

void CSlotBase::OnStatePlay() {
    if (!m_reels->AreAllReelStopped())
        return;
    m_reels->InstantStopAllReels();
    DisableStopButton();
    // Either set of tunes may be playing, depending on whether the spin began in a free run, so
    // both are stopped.
    m_spinSounds.Stop();
    m_freeSpinSounds.Stop();
    const bool picksWild = g_pCurrentMathModel->GetFeatureType() == kJovFeature_WildPick;
    m_eState = picksWild ? kState_WildPickEnter : kState_EvaluateEnter;
}

void CSlotBase::OnStateWildPickEnter() {
    // Forgets the previous spin's pick, so that a spin without a choice to offer is evaluated with
    // none.
    m_wildPick = kJovWildPick_None;
    if (!m_wildReel.OfferChoice()) {
        m_eState = kState_EvaluateEnter;
        return;
    }
    UpdateStatusMessage("Choose top or bottom symbol in the Wild Reel");
    m_eState = kState_WildPick;
}

void CSlotBase::PickWild(STouchPoint point) {
    if (point.IsIn(kTopPickArea))
        m_wildPick = kJovWildPick_Top;
    else if (point.IsIn(kBottomPickArea))
        m_wildPick = kJovWildPick_Bottom;
    else
        return;
    // Has to happen before the evaluation. The state change that follows also keeps a second touch
    // from picking again.
    JovApplyWildPick(*g_pCurrentMathModel->GetPaytable(), m_wildPick);
    m_eState = kState_WildPickIntroEnter;
}

void CSlotBase::OnStateWildPickIntroEnter() {
    // Without an intro there is nothing to wait for, but the pick still reaches the evaluation
    // through m_wildPick.
    if (!m_wildReel.PlayIntro(m_wildPick)) {
        m_eState = kState_EvaluateEnter;
        return;
    }
    WildPickSelected(m_wildPick);
    m_eState = kState_WildPickIntro;
}

void CSlotBase::OnStateWildPickIntro() {
    if (!m_wildReel.IsIntroOver(m_wildPick))
        return;
    m_wildReel.PlayLoop(m_wildPick);
    m_eState = kState_EvaluateEnter;
}

// Judges the stops the reels hold at the moment of the call. Besides the returned answer, the
// scatter result is read from JovLib::g_sScatterWinInfo afterwards, so a caller must use it before
// the next evaluation.
bool CSlotBase::EvaluateWin(bool inFreeSpin, bool final) {
    if (final)
        LogPlay();
    const SJovSpin spin = {
        .stops = m_reels->GetStops(),
        .visibleRows = m_reels->GetRowCount(),
        .maxLines = m_nMaxLines,
        .lines = g_nNumLines,
        .lineBet = g_nCreditsPerLine,
        .wildPick = m_wildPick,
        .inFreeSpin = inFreeSpin,
        .inFreeSpinRun = IsFreeSpinRun(),
        .isFinal = final,
    };
    return JovEvaluateWin(*g_pCurrentMathModel, spin).won;
}

void CSlotBase::OnStateEvaluateEnter() {
    if (!EvaluateWin(m_bFreePlay, true)) {
        m_eState = kState_CountWinEnter;
        return;
    }
    const sScatterWinInfo& scatter = JovLib::g_sScatterWinInfo;
    // A winning scatter grants spins only if it carries a value and is the paytable's own scatter
    // symbol.
    if (scatter.value != 0 && scatter.symbol == g_pCurrentMathModel->GetPaytableData()->scatterSymbol)
        AwardFreeSpins();
    m_eState = kState_PayEnter;
}

// With 45 spins to come and a cap of 50, an award of 10 is cut to 5; g_nRespinsWon becomes 5, the
// intro count 0 and the spins to come 50.
void CSlotBase::AwardFreeSpins() {
    g_nRespinsWon = FitFreeSpins(std::abs(JovLib::g_sScatterWinInfo.value), g_nRespinsToAward,
                                 g_pCurrentMathModel->GetFreespinCap());
    ScoreCard().freeSpinsWon += g_nRespinsWon;
    // Spins that lengthen a run get no intro of their own.
    m_nIntroFreeSpins = g_nRespinsToAward == 0 ? g_nRespinsWon : 0;
    // Added last, because both the cap and the intro test need the count from before this award.
    g_nRespinsToAward += g_nRespinsWon;
}

void CSlotBase::HandleTouch(STouchPoint point) {
    const bool idle = m_eState == kState_Idle || m_eState == kState_CycleWins;
    // Comes before the tap-to-spin test because the pick areas overlap the reel area, which would
    // otherwise swallow the pick.
    if (m_eState == kState_WildPick) {
        PickWild(point);
    } else if (g_bTapToSpin && point.IsIn(kReelArea)) {
        if (idle)
            TapToSpin();
        else if (Hud().IsOffered(eHudButton::Stop))
            StopButtonCallback(nullptr);
    } else if (idle && point.IsIn(kMeterArea)) {
        if (m_progressiveTab.IsShown())
            m_progressiveTab.HideProgressiveTab();
        else
            m_progressiveTab.ShowProgressiveTab();
    }
    // Reached by every touch, whichever branch above took it.
    ToggleExperienceHelp(point);
}

void CSlotBase::TapToSpin() {
    // A tap must not place a new bet while free spins are still to come or g_nBonusTotal is not
    // zero.
    if (g_nRespinsToAward != 0 || g_nBonusTotal != 0)
        return;
    HideHelpPopup();
    ClearAnimations();
    ClearPaylines();
    m_eState = kState_PlaceBetEnter;
}
