/*
 * Puts a wand's plays and multipliers into the shared globals, and decides which levels offer or
 * earn one.
 */
#include "game/rules/Wands.h"

#include "state/Credits.h"
#include "state/Progression.h"

namespace {

constexpr int kFreeSpinsWandLevel = 10;
constexpr int kWandEveryLevelBelow = 20;

} // namespace

int CountWandChoices(int level) {
    return level < kFreeSpinsWandLevel ? kNumWandTypes - 1 : kNumWandTypes;
}

// Any other type falls back on an empty SWandInfo, so the plays drop to 0 and both multipliers
// return to 1.
void SetActiveWand(eBoosterType type) {
    const SWandInfo wand = IsWandType(type) ? kWands[type] : SWandInfo{};
    g_eActiveBoosterType = IsWandType(type) ? type : kBooster_None;
    g_nActiveWandSpinsLeft = wand.plays;
    g_nWinMultiplier = wand.winMultiplier;
    g_nExperienceMultiplier = wand.experienceMultiplier;
}

bool IsWandPaying() {
    return g_eActiveBoosterType == kBooster_FreeSpins && g_nActiveWandSpinsLeft > 0;
}

bool ShouldAwardBooster(int level) {
    const std::uint64_t step = GetExperienceForLevel(level + 1) - GetExperienceForLevel(level);
    const std::uint64_t topBet = g_nDenomsList[GetMaxBetIndexForLevel(level)] * GetMaxPayLinesForLevel(level);
    const std::uint64_t topBetsToNextLevel = topBet ? step * kHundredths / topBet : 0;

    if (topBetsToNextLevel >= 40 || level < kWandEveryLevelBelow)
        return true;
    // At level 21, 30 top bets give no wand, as 21 % 2 is 1, but 15 do, as 21 % 3 is 0.
    return level % (topBetsToNextLevel < 20 ? 3 : 2) == 0;
}
