#include "machines/estovarre/PrizeWheel.h"

#include "framework/core/JovDebug.h"

#include <algorithm>

namespace {

// For three bonus symbols. Four double the awards and five treble them.
constexpr SWheelPrize kPrizes[] = {
    {150, 4},  {200, 3},   {250, 5},   {300, 7},   {350, 9},   {500, 11},
    {750, 13}, {1000, 15}, {1250, 17}, {1500, 19}, {2000, 21},
};

// What stands on the segments that never win.
constexpr SWheelPrize kBlanks[] = {
    {700, 2}, {450, 6}, {900, 8}, {275, 10}, {800, 12}, {225, 14}, {600, 16}, {175, 18}, {400, 20},
};
static_assert(std::size(kPrizes) + std::size(kBlanks) == kWheelSegments);

int MultiplierFor(int bonusSymbols) {
    return bonusSymbols - kFewestWheelSymbols + 1;
}

} // namespace

SWheelPrize FindWheelPrize(int award, int bonusSymbols) {
    const int multiplier = MultiplierFor(bonusSymbols);
    for (const SWheelPrize& prize : kPrizes) {
        if (prize.award * multiplier == award)
            return {award, prize.target};
    }
    JovDebugLogError("EV bonus table mismatch\n");
    return {kPrizes[0].award * multiplier, kPrizes[0].target};
}

// The wheel turns clockwise, so its segments count the other way round.
std::array<int, kWheelSegments> WheelFace(int bonusSymbols) {
    std::array<int, kWheelSegments> face{};
    const auto paint = [&](const SWheelPrize& prize) {
        face[(kWheelSegments + 1 - prize.target) % kWheelSegments] = prize.award * MultiplierFor(bonusSymbols);
    };
    std::ranges::for_each(kPrizes, paint);
    std::ranges::for_each(kBlanks, paint);
    return face;
}
