// The idle features on the screen: their symbols are swapped in, pay experience or the jackpot, and are swapped out.
#include "game/slot/SlotBase.h"

#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "framework/slots/JovMathModel.h"
#include "state/Globals.h"

namespace {

constexpr float kExperienceTickSeconds = 0.12f;
constexpr int kExperienceTicks = 4;
constexpr float kMeterSeconds = 4;

// A losing spin has no use for its first line record, which describes the feature's line instead.
sLineWinInfo& FeatureLine() {
    return JovLib::g_sLineWinInfo.front();
}

} // namespace

// With features off, the loss is not counted either. A feature can be drawn and still have no
// symbols, as experience on an average bet of 0 does; m_nIdleFeature then stays at None and the
// swap is passed over.
void CSlotBase::OnStateNoWinEnter() {
    m_feature = g_bEnableFeatures ? m_drySpell.AddLoss(g_nCreditsBet) : SIdleFeature{};
    if (m_feature.kind != kIdleFeature_None)
        UpdateStatusMessage("");
    const bool shown = m_feature.symbols > 0;
    m_nIdleFeature = shown ? m_feature.kind : kIdleFeature_None;
    m_eState = shown ? kState_SymbolSwapInEnter : kState_AddExperienceEnter;
}

void CSlotBase::OnStateSymbolSwapInEnter() {
    // The record is written first because StartSwapIn is given it, and StartLine later animates
    // the same one. Its line is drawn from those in play.
    FeatureLine() = {.count = m_feature.symbols,
                     .symbol = g_pCurrentMathModel->GetFeatureSymbol(m_nIdleFeature),
                     .line = JovRandomInt(g_nNumLines)};
    ClearAnimations();
    m_symbolSwap.StartSwapIn(FeatureLine());
    m_eState = kState_SymbolSwapIn;
}

void CSlotBase::OnStateSymbolSwapIn() {
    const bool paysExperience = m_nIdleFeature == kIdleFeature_Experience;
    AnimateWin();
    if (m_symbolSwap.Update(m_fFrameTime)) {
        if (paysExperience)
            m_symbolSwap.LaunchExperienceLabels(m_feature.symbolExperience / kHundredths);
        m_winAnimator.StartLine(FeatureLine(), true);
    }
    if (!m_symbolSwap.IsDone())
        return;
    m_symbolSwap.HideBursts();
    m_eState = paysExperience ? kState_FeatureExperienceEnter : kState_FeatureBigWinEnter;
}

void CSlotBase::OnStateFeatureExperienceEnter() {
    m_levelBeforeFeature = GetLevel();
    m_bLevelUpPending = false;
    m_experienceToAward = m_feature.symbolExperience * m_feature.symbols;
    // At least 1, as a step of 0 would pass the test in OnStateFeatureExperience forever. Two
    // symbols of 1500 make 3000, and so a step of 750.
    m_experienceStep = std::max<std::uint64_t>(m_experienceToAward / kExperienceTicks, 1);
    UpdateStatusMessage(JovFormat("%d BONUS XP WON", static_cast<int>(m_experienceToAward / kHundredths)).c_str());
    m_fCountTimer = 0;
    m_eState = kState_FeatureExperience;
}

void CSlotBase::OnStateFeatureExperience() {
    AnimateWin();
    m_fCountTimer += m_fFrameTime;
    if (m_fCountTimer < kExperienceTickSeconds)
        return;
    m_fCountTimer = 0;

    // After four steps of 750 nothing of the 3000 is left, so a fifth tick pays 0 and moves the
    // state on.
    if (m_experienceToAward >= m_experienceStep) {
        AwardExperience(m_experienceStep);
        return;
    }
    AwardExperience(m_experienceToAward);
    // Set with the last tick; SettleWinnings compares the levels itself for a departure before
    // that.
    m_bLevelUpPending = GetLevel() != m_levelBeforeFeature;
    m_eState = kState_SymbolSwapOutEnter;
}

// The amount may not exceed what is left, or the unsigned remainder would wrap. The multipliers
// raise what is added to g_nExperience, not the remainder that paces the ticks.
void CSlotBase::AwardExperience(std::uint64_t amount) {
    m_experienceToAward -= amount;
    g_nExperience += amount * g_nExperienceMultiplier * g_nSpecialXPMult;
    UpdateExperience();
}

void CSlotBase::OnStateFeatureBigWinEnter() {
    // The pieces were already collected in AddLoss, so the text is refreshed before the meter
    // slides up.
    m_progressiveTab.UpdateProgressiveText();
    m_progressiveTab.ShowProgressiveTab(kMeterSeconds);
    m_winAnimator.StartLine(FeatureLine(), true);
    m_eState = kState_FeatureBigWin;
}

void CSlotBase::OnStateFeatureBigWin() {
    if (AnimateWin())
        m_winAnimator.StartLine(FeatureLine(), true);
    // The tab's own countdown paces this state; until it runs out, the line's animation is started
    // again whenever it has been seen for long enough.
    if (m_progressiveTab.IsShown())
        return;
    if (IsJackpotWon())
        AwardJackpot();
    else
        m_eState = kState_SymbolSwapOutEnter;
}

void CSlotBase::AwardJackpot() {
    // TakeJackpot also resets the piece counts, so SettleWinnings does not add the jackpot again
    // while it is being counted. m_nIdleFeature stays at BigWin, which makes OnWinCounted go on to
    // the swap-out.
    g_nGameWin = TakeJackpot();
    m_progressiveTab.UpdateProgressiveText();
    m_bSkipCountUp = false;
    // The windfall's cheer then takes the line over.
    UpdateStatusMessage(JovFormat("PROGRESSIVE JACKPOT WON %s", FormatCredits(g_nGameWin, false).c_str()).c_str());
    CountWinInit(true);
    EnableStopButton();
    m_eState = kState_CountWin;
}

void CSlotBase::OnStateSymbolSwapOutEnter() {
    ClearAnimations();
    m_symbolSwap.StartSwapOut();
    m_eState = kState_SymbolSwapOut;
}

void CSlotBase::OnStateSymbolSwapOut() {
    m_symbolSwap.Update(m_fFrameTime);
    if (!m_symbolSwap.IsDone())
        return;
    m_symbolSwap.HideBursts();
    // Left in place, the record would pass HasRecordAt(0), and OnStateCycleWins would show the
    // feature as a line win.
    FeatureLine() = {};
    m_nIdleFeature = kIdleFeature_None;
    m_eState = kState_AddExperienceEnter;
}
