// From an evaluated spin to its count-up: showing each win, the way into the bonus, and cycling the wins afterwards.
#include "game/slot/SlotBase.h"

#include "framework/slots/JovMathModel.h"
#include "game/slot/WinRules.h"
#include "state/Globals.h"

#include <cstdio>

using JovLib::g_sScatterWinInfo;

namespace {

constexpr float kBlinkSeconds = 0.5f;
constexpr int kFiveOfAKind = 5;
constexpr std::size_t kStatusSize = 128;

// An amount as the status line shows it.
struct SAmountText {
    explicit SAmountText(std::uint64_t amount) { FormatCreditsString(amount, text, false, true); }

    char text[kCreditsTextSize];
};

bool IsScatterWon() {
    // A negative value marks a bonus, which counts as won even with no pay.
    return g_sScatterWinInfo.count > 0 && (g_sScatterWinInfo.value < 0 || g_sScatterWinInfo.pay > 0);
}

bool IsScatterBonus() {
    return IsScatterWon() && g_sScatterWinInfo.symbol == g_pCurrentMathModel->GetPaytableData()->bonusSymbol;
}

} // namespace

std::span<sLineWinInfo> CSlotBase::LineWins() const {
    // A view of the shared records, not a copy, so sorting it reorders them in place. There must
    // be at least m_nMaxLines of them.
    return std::span(JovLib::g_sLineWinInfo).first(m_nMaxLines);
}

void CSlotBase::OnStatePayEnter() {
    TotalUpWin();
    // With kNoRecord at -1, the first m_shownRecord + 1 in OnStatePay is record 0.
    m_shownRecord = kNoRecord;
    m_bSkipCountUp = false;
    ClearAnimations();
    EnableStopButton();
    m_fTimer3 = 0;
    m_eState = kState_Pay;
}

void CSlotBase::TotalUpWin() {
    // Sorting comes first, because OnStatePay and OnStateCycleWins walk the records from 0 and go
    // no further than the first without a count. FindBonusLine must follow it, as its pointer
    // leads into records that the sort moves.
    SortLineWins(LineWins());
    const sLineWinInfo* bonusLine = FindBonusLine(LineWins());
    m_bBonusWon = bonusLine || IsScatterBonus();
    // When both a scatter and a line win the bonus, the scatter's count is the one used.
    if (m_bBonusWon)
        g_nBonusWinCount = IsScatterBonus() ? g_sScatterWinInfo.count : bonusLine->count;

    const std::uint64_t total = SumWins(LineWins(), g_sScatterWinInfo);
    // With a total of 300, a respin multiplier of 1 and a wand's 2, the game win is 600, while the
    // score card takes the 300.
    g_nGameWin = total * g_nRespinMultiplier * g_nWinMultiplier;
    ScoreCard().biggestWin = std::max(ScoreCard().biggestWin, total);
    ScoreCard().totalWon += total;
}

// Runs the animations on by a frame, and answers whether they have been seen for long enough.
bool CSlotBase::AnimateWin() {
    m_winAnimator.ProcessAnimations(m_fFrameTime);
    return m_winAnimator.AreAnimationsComplete(m_fMinWinAnimationTime);
}

bool CSlotBase::HasRecordAt(int record) const {
    // The bound is tested first, so that no record past the view is read. The record must not be
    // negative.
    return record < m_nMaxLines && LineWins()[record].count > 0;
}

void CSlotBase::ShowRecord(int record) {
    m_shownRecord = record;
    const sLineWinInfo& win = LineWins()[record];
    ClearPaylines();
    m_paylines.Show(win.line, true);
    m_winAnimator.StartLine(win, false);

    const char* name = win.anyBar ? "ANY BAR" : GetSymbolName(win.symbol);
    char status[kStatusSize];
    // The temporary SAmountText lives until the whole call ends, so its text can be handed to
    // snprintf. Lines count from 0 in the record and from 1 for the player.
    std::snprintf(status, sizeof status, "%i x %s ON LINE %i WON %s", win.count, name, win.line + 1,
                  win.value < 0 ? "A BONUS!" : SAmountText(win.pay).text);
    UpdateStatusMessage(status);
}

void CSlotBase::OnStatePay() {
    // Each win stays up until its animation has been seen for long enough, and then the next
    // record takes its place. A skip drops the wins that are left and goes straight to
    // EndLineWins.
    if (!AnimateWin() && !m_bSkipCountUp)
        return;
    if (m_bSkipCountUp || !HasRecordAt(m_shownRecord + 1)) {
        EndLineWins();
        return;
    }

    ShowRecord(m_shownRecord + 1);
    const sLineWinInfo& win = LineWins()[m_shownRecord];
    m_symbols.PlayWinSound(win.symbol);
    if (win.count == kFiveOfAKind) {
        m_fiveOfAKind.Show();
        CreateRainingCoins();
    }
}

void CSlotBase::EndLineWins() {
    if (m_fiveOfAKind.IsShown()) {
        m_fiveOfAKind.Hide();
        DestroyRainingCoins();
    }
    ClearPaylines();
    ClearAnimations();
    // Cleared so that a press that cut the line wins short does not also skip the scatter.
    m_bSkipCountUp = false;
    if (IsScatterWon())
        m_eState = kState_ScatterEnter;
    else
        GoOnToBonusOrCount();
}

void CSlotBase::OnStateScatterEnter() {
    if (IsScatterBonus()) {
        AnnounceBonus();
    } else {
        char status[kStatusSize];
        std::snprintf(status, sizeof status, "%i x %s WON %s", g_sScatterWinInfo.count,
                      GetSymbolName(g_sScatterWinInfo.symbol), SAmountText(g_sScatterWinInfo.pay).text);
        UpdateStatusMessage(status);
    }
    m_symbols.PlayWinSound(g_sScatterWinInfo.symbol);
    m_winAnimator.StartScatter(g_sScatterWinInfo);
    m_fTimer3 = 0;
    m_eState = kState_Scatter;
}

void CSlotBase::OnStateScatter() {
    if (!AnimateWin() && !m_bSkipCountUp)
        return;
    ClearAnimations();
    GoOnToBonusOrCount();
}

void CSlotBase::GoOnToBonusOrCount() {
    // The bonus goes before the count-up, so g_nGameWin is still uncounted when StartBonus
    // announces it.
    if (m_bBonusWon)
        StartBonus(g_nBonusWinCount);
    else
        m_eState = kState_CountWinEnter;
}

void CSlotBase::StartBonus(int symbols) {
    g_nBonusWinCount = symbols;
    AnnounceBonus();
    m_eState = kState_BonusEnter;
}

void CSlotBase::AnnounceBonus() {
    if (g_nGameWin == 0) {
        UpdateStatusMessage("You won a BONUS");
        return;
    }
    g_nLastCreditsWon = g_nGameWin;
    char status[kStatusSize];
    std::snprintf(status, sizeof status, "You won %s in total + a BONUS", SAmountText(g_nGameWin).text);
    UpdateStatusMessage(status);
}

// Sums a random pick for each round, counted from 1. The bet is not in the sum yet: SettleWinnings
// multiplies it by the credits per line and the multipliers.
std::uint64_t CSlotBase::DrawUnplayedBonus() {
    CJovMathModel& model = *g_pCurrentMathModel;
    std::uint64_t award = 0;
    for (int round = 1; round <= model.GetBonusRoundCount(g_nBonusWinCount); ++round)
        award += model.GetBonusWin(g_nBonusWinCount, round, CJovMathModel::kRandomPick);
    // The bonus games of the pick-the-wild machines pay on every line.
    return model.GetFeatureType() == kJovFeature_WildPick ? award * g_nNumLines : award;
}

void CSlotBase::OnStateCountWinEnter() {
    m_wildReel.Rest();
    m_symbols.StopWinSound();
    ClearPaylines();
    if (!m_bFreePlay)
        g_nSummaryFreespinCount = 0;
    BeginCountUp(m_bFreePlay);
    // BeginCountUp decides the state, so Stop is enabled just when a count is in fact running.
    if (m_eState == kState_CountWin)
        EnableStopButton();
}

void CSlotBase::OnWinCounted() {
    StopAwardLoop();
    DisableStopButton();
    // After a jackpot the feature's symbols are still on the reels and must be swapped out first.
    m_eState = m_nIdleFeature == kIdleFeature_BigWin ? kState_SymbolSwapOutEnter : kState_AddExperienceEnter;
}

void CSlotBase::OnStateCycleWinsEnter() {
    CWagerGame::OnStateCycleWinsEnter();
    m_shownRecord = kNoRecord;
    m_blinkOn = false;
}

void CSlotBase::OnStateCycleWins() {
    CWagerGame::OnStateCycleWins();
    // The base call may have left this state, and after a win by scatter alone there is no line
    // record to show.
    if (m_eState != kState_CycleWins || !HasRecordAt(0))
        return;
    // After the last win the first comes round again: with three wins the records run 0, 1, 2, 0.
    if (AnimateWin())
        ShowRecord(HasRecordAt(m_shownRecord + 1) ? m_shownRecord + 1 : 0);
    Blink();
}

void CSlotBase::Blink() {
    m_fCountTimer += m_fFrameTime;
    if (m_fCountTimer > kBlinkSeconds) {
        m_fCountTimer = 0;
        m_blinkOn = !m_blinkOn;
    }
    m_paylines.Show(LineWins()[m_shownRecord].line, m_blinkOn);
}

// A spin whose reels still turn, or whose wild is still to be picked, has won nothing yet.
void CSlotBase::SettleWinnings() {
    // The range relies on the order in which the states are declared, so a state added between
    // these two would be evaluated here as well. If evaluation leads to kState_PayEnter, the next
    // test picks it up.
    if (m_eState >= kState_WildPickIntroEnter && m_eState <= kState_EvaluateEnter)
        OnStateEvaluateEnter();
    // Totals the win and moves the state to kState_Pay, so the bonus test below covers this case
    // too.
    if (m_eState == kState_PayEnter)
        OnStatePayEnter();

    const bool beforeBonus = m_eState == kState_Pay || m_eState == kState_ScatterEnter || m_eState == kState_Scatter;
    // A draw of 5 at 10 credits per line, with a respin multiplier of 1 and a wand's 2, adds 100.
    if ((beforeBonus && m_bBonusWon) || m_eState == kState_BonusEnter)
        g_nGameWin += DrawUnplayedBonus() * g_nCreditsPerLine * g_nRespinMultiplier * g_nWinMultiplier;
    // A set that is still full has not been through AwardJackpot, so its jackpot is added here;
    // taking it empties the set.
    if (m_nIdleFeature == kIdleFeature_BigWin && IsJackpotWon())
        g_nGameWin += TakeJackpot();
    // Bonus experience may have reached a level whose prizes have not been offered yet.
    if (m_bLevelUpPending || (m_eState == kState_FeatureExperience && GetLevel() != m_levelBeforeFeature))
        m_eState = kState_LevelUpPopupEnter;
    // Called last, so that the base class finds the full g_nGameWin and the state chosen above.
    CWagerGame::SettleWinnings();
}
