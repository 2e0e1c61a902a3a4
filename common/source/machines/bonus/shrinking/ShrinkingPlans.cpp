/*
 * Chooses how many rounds an award is spread over, and draws the decoys in multiples of 25.
 */
#include "machines/bonus/shrinking/ShrinkingPlans.h"

#include "machines/bonus/BonusPlans.h"

namespace {

constexpr int kFewestRounds = 3;
constexpr int kRoundAmount = 25;

} // namespace

int DrawRoundCount(int award, int most) {
    // One round pays nothing, hence the minus one. An award of 90 allows 3 or 4 rounds (45 and 30)
    // but not 5 (22).
    const auto isWorthwhile = [award](int rounds) { return award / (rounds - 1) > kRoundAmount; };
    int rounds = kFewestRounds;
    if (isWorthwhile(kFewestRounds)) {
        // Drawing again can end because three rounds have already passed the test.
        do
            rounds = DrawBetween(kFewestRounds, most);
        while (!isWorthwhile(rounds));
    }
    return rounds;
}

std::vector<int> DrawRoundDecoys(int count, int limit) {
    std::vector<int> decoys(count);
    for (int& decoy : decoys)
        decoy = kRoundAmount * (1 + (DrawBelow(limit - kRoundAmount) + kRoundAmount - 1) / kRoundAmount);
    return decoys;
}
