/*
 * Turns losing spins into consolations. AddLoss sums the bets and counts the losses until a spell
 * ends, then draws a feature by weight. Experience is split over symbols by the average bet, while
 * jackpot pieces go into the shared g_nBigWinCount at once, where the jackpot's own functions read
 * them.
 */
#include "game/slot/IdleFeatures.h"

#include "framework/core/JovRandom.h"
#include "state/PlayState.h"

#include <numeric>

namespace {

constexpr int kShortestSpell = 4;
constexpr int kSpellLengths = 5;
constexpr std::uint64_t kExperienceUnit = 500;
constexpr std::uint64_t kPoolsPerJackpot = 100;

std::uint64_t RoundUpToUnit(std::uint64_t amount) {
    return (amount + kExperienceUnit - 1) / kExperienceUnit * kExperienceUnit;
}

eIdleFeature DrawFeature() {
    // The draw must stay below the sum of the weights, or the walk would leave the array. A draw
    // of 1150 loses 1000, then 100, and the 50 left falls under 200, at index 2.
    int draw = JovRandomInt(std::reduce(g_nNoWinOdds.begin(), g_nNoWinOdds.end()));
    int feature = 0;
    while (draw >= g_nNoWinOdds[feature])
        draw -= g_nNoWinOdds[feature++];
    return static_cast<eIdleFeature>(feature);
}

int DrawJackpotPieces() {
    const auto draw = JovRandom(101);
    return draw < 60 ? 1 : draw < 90 ? 2 : 3;
}

} // namespace

SIdleFeature CDrySpell::AddLoss(std::uint64_t bet) {
    m_accumulatedBet += bet;
    // Drawn anew at each loss, so a spell has no end fixed in advance.
    const int length = static_cast<int>(JovRandom(kSpellLengths)) + kShortestSpell;
    if (++g_nNoWinCount < length)
        return {};

    g_nNoWinCount = 0;
    // Unless experience is paid for it, this average is carried into the next spell.
    m_accumulatedBet = RoundUpToUnit(m_accumulatedBet / length);
    SIdleFeature feature{.kind = DrawFeature()};
    if (feature.kind == kIdleFeature_BigWin) {
        feature.symbols = CollectJackpotPieces(DrawJackpotPieces());
    } else if (feature.kind == kIdleFeature_Experience) {
        feature = SplitBonusExperience(m_accumulatedBet);
        if (feature.symbols > 0)
            m_accumulatedBet = 0;
    }
    return feature;
}

// An average of 2500 gives 2 symbols of 1250, each rounded up to 1500, so 3000 is paid in all.
SIdleFeature SplitBonusExperience(std::uint64_t averageBet) {
    const int symbols = averageBet < 100 ? 0 : averageBet < 1000 ? 1 : averageBet < 10000 ? 2 : 3;
    return {.kind = kIdleFeature_Experience,
            .symbols = symbols,
            .symbolExperience = symbols > 1 ? RoundUpToUnit(averageBet / symbols) : averageBet};
}

int CollectJackpotPieces(int pieces) {
    // With 19 pieces held, a draw of 3 fills the set and answers 1, the piece that was missing.
    // With a full set already held, the counts are cleared first and one piece is shown.
    const int missing = kJackpotPieces - GetJackpotPieceCount();
    if (pieces <= missing) {
        g_nBigWinCount[g_nDenomIndex] += pieces;
        return pieces;
    }
    if (missing <= 0)
        g_nBigWinCount.fill(0);
    g_nBigWinCount[g_nDenomIndex] = kJackpotPieces;
    return missing > 0 ? missing : 1;
}

int GetJackpotPieceCount() {
    return std::reduce(g_nBigWinCount.begin(), g_nBigWinCount.end());
}

std::uint64_t GetJackpot() {
    return std::reduce(g_nBigWins.begin(), g_nBigWins.end()) / kPoolsPerJackpot;
}

std::uint64_t TakeJackpot() {
    // Read before the loop, which resets the pools it is summed from.
    const std::uint64_t jackpot = GetJackpot();
    for (int denom = 0; denom < kNumDenoms; ++denom)
        InitBigWin(denom);
    return jackpot;
}
