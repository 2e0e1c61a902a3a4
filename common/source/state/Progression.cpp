/*
 * Derives the player's level from experience, and from a level the machines, lines and bets that
 * it allows. The level is not stored: GetLevel searches the curve of GetExperienceForLevel each
 * time, and the other rules take a level as argument. The coin bonus is likewise worked out from
 * the clock when asked for. Only TopUpMachinesToUnlock and CheckSpecialXPBonus assign globals.
 */
#include "state/Progression.h"

#include <algorithm>
#include <array>

#include "framework/core/JovTime.h"
#include "state/Credits.h"
#include "state/OfferState.h"
#include "state/PlayerState.h"

namespace {

constexpr int kTabulatedLevels = 996;
constexpr int kLastLinearLevel = 8000;

// Indexed by level. The first levels are picked by hand; then the step is constant, and from level 29 it grows.
constexpr auto kCurve = [] {
    std::array<std::uint64_t, kTabulatedLevels + 1> curve = {0,      0,      1000,   2000,   4000,   8000,
                                                             13000,  22000,  34000,  49000,  67000,  89000,
                                                             114000, 144000, 184000, 234000, 294000, 364000};
    // Level 18 needs 364000 + 80000 = 444000, and the step to level 29 is 82500. At level 996 the
    // step has reached 2500000, the constant step that GetExperienceForLevel goes on with.
    for (int level = 18; level <= kTabulatedLevels; ++level)
        curve[level] = curve[level - 1] + 80000 + 2500 * std::max(level - 28, 0);
    return curve;
}();
static_assert(kCurve.back() == 1251174000);

constexpr int kNumUnlockLevels = 4500;

// The last level of each line-bet limit, from index 1 upwards.
constexpr std::array kLastLevelOfBetIndex = {2, 4, 6, 10, 14, 20, 26, 32, 40, 50, 62};
constexpr int kTopBetIndex = 12;

constexpr std::uint64_t kCoinBonusFillSeconds = 14400;
constexpr std::uint64_t kSpecialXPBonusSeconds = 14400;

// A score: the level in the low twelve bits, then the balance in coins or, with the top bit, in thousands of coins.
constexpr int kScoreLevelBits = 12;
constexpr std::uint32_t kScoreLevelMask = 0xFFF;
constexpr std::uint32_t kScoreBalanceMask = 0x7FFFF;
constexpr std::uint32_t kScoreInThousands = 0x80000000;
constexpr std::uint64_t kScoreMostExactCoins = 98000;

} // namespace

std::uint64_t GetExperience() {
    return g_nExperience / kHundredths;
}

std::uint64_t GetExperienceForLevel(int level) {
    if (level <= kTabulatedLevels)
        return kCurve[std::max(level, 0)];
    // In int, the product below would overflow from level 1855.
    const auto wide = static_cast<std::uint64_t>(level);
    if (level <= kLastLinearLevel)
        return kCurve.back() + (wide - kTabulatedLevels) * 2500000;
    // The constant is 1250000 more than level 8000 needs, which makes the step to level 8001
    // another 2500000. The step to 8002 is the same, then each is 1250000 larger than the last.
    return 18762424000 + (wide - kLastLinearLevel) * 625000 * (wide - kLastLinearLevel + 1);
}

// Measures against the player's current level, so points must not lie below its start or the
// unsigned subtraction wraps. At level 5, which runs from 8000 to 13000, 10500 points give 50.
float CalculateExperienceBarPercent(std::uint64_t points) {
    const int level = GetLevel();
    const std::uint64_t reached = GetExperienceForLevel(level);
    return static_cast<float>(points - reached) / static_cast<float>(GetExperienceForLevel(level + 1) - reached) * 100;
}

int GetLevel() {
    const std::uint64_t points = GetExperience();
    int low = 1;
    int high = kMaxLevel;
    while (low < high) {
        // Rounds up, since with low 5 and high 6 a middle of 5 would leave low where it is and
        // loop forever.
        const int middle = (low + high + 1) / 2;
        if (GetExperienceForLevel(middle) <= points)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// Positions 0 to 5 unlock at levels 1, 3, 5, 8, 10 and 12.
int GetLevelUnlock(int position) {
    // From level 1 the steps are 2, 2 and 3, over and over.
    return position < 0 ? -1 : 1 + position / 3 * 7 + position % 3 * 2;
}

int GetNumGamesUnlockedAtLevel(int level) {
    int count = 0;
    while (count < kNumUnlockLevels && GetLevelUnlock(count) <= level)
        ++count;
    return count;
}

int GetNextLevelToUnlockGame(int level) {
    // The count is also the position of the first machine still locked: level 8 has 4, and
    // position 4 unlocks at level 10.
    const int next = GetNumGamesUnlockedAtLevel(level);
    return level < 0 || next == kNumUnlockLevels ? -1 : GetLevelUnlock(next);
}

void TopUpMachinesToUnlock() {
    // With 1 bonus unlock, level 8 and 3 machines unlocked, this is 1 + 4 - 3 = 2.
    const int earned = g_nNumBonusUnlocks + GetNumGamesUnlockedAtLevel(GetLevel()) - GetNumGamesUnlocked();
    g_nNumMachinesToUnlock = std::max(g_nNumMachinesToUnlock, earned);
}

int GetMaxPayLinesForLevel(int level) {
    if (level < 1 || level > 13)
        return 50;
    if (level >= 9)
        return 40;
    if (level >= 6)
        return 30;
    return level >= 2 ? 20 : 15;
}

int GetMaxBetIndexForLevel(int level) {
    if (level < 1)
        return kTopBetIndex;
    // Finds the first limit not below the level: for level 7 that is 10 at offset 3, so index 4.
    // Past level 62 the search ends at offset 11, which gives kTopBetIndex.
    return 1 + static_cast<int>(std::ranges::lower_bound(kLastLevelOfBetIndex, level) - kLastLevelOfBetIndex.begin());
}

bool HasMaxPayLinesIncreased(int level, int machineLines) {
    // The machine's own lines cap both sides, so a 20-line machine gains nothing at level 6.
    return level >= 2 && std::min(machineLines, GetMaxPayLinesForLevel(level - 1)) !=
                             std::min(machineLines, GetMaxPayLinesForLevel(level));
}

bool HasMaxBetIncreased(int level) {
    return level >= 2 && GetMaxBetIndexForLevel(level - 1) != GetMaxBetIndexForLevel(level);
}

std::uint64_t CalculateBonusCoins() {
    const std::uint64_t now = GetTimeInSeconds();
    if (g_dwBonusCreditTime >= now)
        return 0;
    // Multiplies before dividing to keep the fraction: a maximum of 25000 gives 6250 after an
    // hour.
    return std::min(now - g_dwBonusCreditTime, kCoinBonusFillSeconds) * g_nMaxBonusCredits / kCoinBonusFillSeconds;
}

void CheckSpecialXPBonus() {
    if (g_eSpecialXPBonusType == kSpecialXP_None ||
        GetTimeInSeconds() - g_dwSpecialXPBonusTime < kSpecialXPBonusSeconds)
        return;
    g_eSpecialXPBonusType = kSpecialXP_None;
    g_dwSpecialXPBonusTime = 0;
    g_nSpecialXPMult = 1;
}

std::uint32_t ConvertUserDataToFacebook(std::uint64_t credits, int level) {
    const std::uint64_t coins = credits / kHundredths;
    // 98,500 coins are stored as 98 with the top bit set and read back as 98,000.
    const std::uint64_t balance =
        coins <= kScoreMostExactCoins ? coins << kScoreLevelBits : kScoreInThousands | coins / 1000 << kScoreLevelBits;
    return static_cast<std::uint32_t>(balance) | (static_cast<std::uint32_t>(level - 1) & kScoreLevelMask);
}

void ConvertFacebookToUserData(std::uint32_t score, std::uint64_t* credits, int* level) {
    const std::uint64_t balance = score >> kScoreLevelBits & kScoreBalanceMask;
    *credits = balance * (score & kScoreInThousands ? 1000 : 1) * kHundredths;
    *level = score == 0 ? 0 : static_cast<int>(score & kScoreLevelMask) + 1;
}
