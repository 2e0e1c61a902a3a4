/*
 * Turns an award of one or two levels into a value for each of the 32 orbs, in the order they are
 * shown: prizes, a 0 for the marker, then decoys. The pick count is settled first, since it fixes
 * how many pieces and decoys to ask for.
 */
#include "machines/hobrevant/OrbPlan.h"

#include <algorithm>

namespace {

constexpr int kStep = 5;
constexpr int kLeastFirstLevel = 150; // below this, sixteen orbs would look poor
constexpr int kLoan = 100;
constexpr int kLeastPerPick = 10;
constexpr int kLargestModestTotal = 500;

// One level draws 5 to 15 picks and two levels 20 to 30, so at least two orbs are left for decoys.
int DrawPickCount(int second) {
    if (second <= 0)
        return 5 + DrawBelow(11);
    if (second <= 500)
        return kOrbsPerLevel + 4 + DrawBelow(4);
    if (second <= 750)
        return kOrbsPerLevel + 8 + DrawBelow(4);
    return kOrbsPerLevel + 12 + DrawBelow(3);
}

} // namespace

SPickPlan PlanOrbs(int first, int second) {
    const int total = first + second;
    // The total is unchanged and the second level stays above 0: 50 and 300 become 150 and 200.
    if (second > kLoan && first < kLeastFirstLevel) {
        first += kLoan;
        second -= kLoan;
    }
    const int earlierPicks = second > 0 ? kOrbsPerLevel : 0;
    const int fewestPicks = earlierPicks + 2; // the last level needs a prize and the marker
    // With levels of 80 and 40, the total of 120 caps the draw at 12, but the floor of 18 wins.
    const int picks = std::max(std::min(DrawPickCount(second), total / kLeastPerPick), fewestPicks);

    std::vector<int> values = DealPieces(first, earlierPicks, kStep);
    const std::vector<int> lastLevel = DealPieces(second > 0 ? second : first, picks - 1 - earlierPicks, kStep);
    const SDecoyRules decoyRules = {.leastSpan = total > kLargestModestTotal ? 50 : 1};
    const std::vector<int> decoys = MakeDecoys(lastLevel, kOrbs - picks, decoyRules);

    values.insert(values.end(), lastLevel.begin(), lastLevel.end());
    values.push_back(0);
    values.insert(values.end(), decoys.begin(), decoys.end());
    return {.picks = picks, .values = std::move(values)};
}
