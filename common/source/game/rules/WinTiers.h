// How long a win is counted, and with what fanfare, by its size against the bet.
#pragma once

#include <cstdint>

enum eAwardLoop : int {
    kAwardLoop_None = -1,
    kAwardLoop_Small = 0,
    kAwardLoop_Fair = 1,
    kAwardLoop_Good = 2,
    kAwardLoop_Great = 3,
    kAwardLoop_Huge = 6,
};

struct SWinTier {
    eAwardLoop awardLoop;
    float ticks;
    bool windfall = false;
};

inline constexpr SWinTier kWindfallTier = {.awardLoop = kAwardLoop_Huge, .ticks = 80, .windfall = true};

// A bet of 0 is taken as 1, so nothing is divided by zero. A win of 800 on a bet of 100 is 8 bets
// and still Fair, while 1600, at 16 bets, is already Great.
constexpr SWinTier GetWinTier(std::uint64_t win, std::uint64_t bet) {
    const float bets = static_cast<float>(win) / static_cast<float>(bet ? bet : 1);
    if (bets < 4)
        return {kAwardLoop_Small, 4};
    if (bets <= 8)
        return {kAwardLoop_Fair, 4.866667f};
    if (bets < 16)
        return {kAwardLoop_Good, 6.5333333f};
    if (bets < 32)
        return {kAwardLoop_Great, 10.866666f};
    // Loop and ticks match kWindfallTier, so its windfall flag alone tells the two apart.
    if (bets < 64)
        return {kAwardLoop_Huge, 80};
    return kWindfallTier;
}
