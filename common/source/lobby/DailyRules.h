// What a new day brings, and when the daily wheel may be spun.
#pragma once

#include "framework/core/JovTime.h"

#include <cstdint>

inline constexpr int kMaxConsecutiveDays = 5;
inline constexpr std::uint64_t kFreeSpinInterval = 4 * kSecondsPerHour;

// Lengthens the run of consecutive days when `day` follows the last one and `mayReward`; any other later day ends it.
// Answers whether a bonus now waits in g_nLoyaltyCoinBonus.
bool CountConsecutiveDay(std::uint64_t day, bool mayReward);

// On a day not yet seen: starts its timed sale, counts it, and allows its free coins.
void StartDay(std::uint64_t day, std::uint64_t now);
void ResetFreeCoins(std::uint64_t day);

// 0 when a spin is due, as it is at once when the clock has gone back.
int GetSecondsToDailySpin(std::uint64_t now);
