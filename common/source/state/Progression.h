// Experience, the level that follows from it, and what each level allows.
#pragma once

#include <cstdint>

inline constexpr int kMaxLevel = 9000;

// These count whole points.
std::uint64_t GetExperience();
std::uint64_t GetExperienceForLevel(int level);
float CalculateExperienceBarPercent(std::uint64_t points);

int GetLevel();

// The level at which the machine at a display position unlocks; -1 for a negative position.
int GetLevelUnlock(int position);
int GetNumGamesUnlockedAtLevel(int level);
int GetNextLevelToUnlockGame(int level);

// Raises g_nNumMachinesToUnlock to what the player's level and bonus unlocks have earned. It is never lowered.
void TopUpMachinesToUnlock();

int GetMaxPayLinesForLevel(int level);
int GetMaxBetIndexForLevel(int level);
bool HasMaxPayLinesIncreased(int level, int machineLines);
bool HasMaxBetIncreased(int level);

// The lobby's coin bonus so far, in hundredths.
std::uint64_t CalculateBonusCoins();

// Ends a special experience bonus whose time is up.
void CheckSpecialXPBonus();

// Balance and level packed into a score for the social network. Large balances lose their last digits.
std::uint32_t ConvertUserDataToFacebook(std::uint64_t credits, int level);
void ConvertFacebookToUserData(std::uint32_t score, std::uint64_t* credits, int* level);

// This platform posts no score.
inline void SaveUserDataToFaceBook(bool /*immediately*/) {}
