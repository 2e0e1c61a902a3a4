/*
 * Splits an award over the levels of a climb and draws the values shown at places that were not
 * picked.
 */
#include "machines/bonus/pyramid/PyramidPlan.h"

#include "machines/bonus/BonusPlans.h"

#include <algorithm>

namespace {

constexpr int kFewestLevels = 3;
constexpr int kDecoyStep = 5;

} // namespace

std::vector<int> PlanLevels(int award, int bonusSymbols, int rows) {
    std::vector<int> levels = DealRounds(award, std::min(kFewestLevels + DrawBelow(bonusSymbols), rows));
    // The last entry stays out of the sort, or its 0 would move to the front.
    std::sort(levels.begin(), levels.end() - 1);
    return levels;
}

int DrawLevelDecoy(int amount) {
    const int steps = amount / kDecoyStep;
    // An amount of 50 makes 10 steps and gives 25 to 70. For 5 the sum is 0, and the maximum lifts
    // it to 5.
    return kDecoyStep * std::max(steps / 2 + DrawBelow(steps), 1);
}
