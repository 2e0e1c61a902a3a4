// What the player owns, has chosen and has done.
#pragma once

#include <array>
#include <cstdint>

#include "state/Catalogue.h"

inline std::uint64_t g_nCreditsAvailable = 400000;
inline std::uint64_t g_nExperience = 0;
inline int g_nNumWandsOwned = 0;
inline bool g_bReachedMaxLevel = false;
inline int g_nLevelXPSwitch = 0;

inline int g_nNumMachinesToUnlock = 0;
inline int g_nNumBonusUnlocks = 0; // granted by support
inline bool g_bOneTimeUnlockOneMachine = false;

inline int g_nVolumeSfx = 80; // percent
inline int g_nVolumeMusic = 30;
inline bool g_bMute = false;
inline bool g_bTapToSpin = true;
inline bool g_bAllowNotifications = true;
inline bool g_bEnableDoubleUp = true;
inline bool g_bEnableFeatures = true;
inline bool g_bEnablePokerHints = true;
inline bool g_bEnableSpaceSaver = true;

// The help pop-ups that are still to be shown, and the design positions of their top left corners.
inline constexpr int kNumHelpPopups = 5;
inline std::array<bool, kNumHelpPopups> g_bDisplayHelpPopups = {true, true, true, true, true};
inline constexpr std::array<int, kNumHelpPopups> g_nHelpPopupsX = {702, 100, 725, 461, 156};
inline constexpr std::array<int, kNumHelpPopups> g_nHelpPopupsY = {562, 560, 69, 69, 464};

inline constexpr std::uint64_t kFirstNewUserDayCount = 4;

inline std::uint64_t g_dwCurrentDay = 0;
inline std::uint64_t g_dwNewUserDayCount = kFirstNewUserDayCount;
inline std::uint64_t g_dwLastConsecutiveDay = 0;
inline int g_nNumConsecutiveDays = 0;
inline std::uint64_t g_dwDailySpinTime = 0; // when the running day's count of paid plays began
inline int g_nDailySpinCount = 0;

inline int g_nDataBuildNum = 0;
inline int g_nLastNewsNum = 0;
inline std::uint64_t g_dwCheckForUpdateTime = 0;
inline bool g_bNeedCleanUp = true;
inline char g_szSupportGUID[64] = ""; // the tracking id of the open support request

// The user data file carries these three from load to save; nothing else reads them.
inline std::array<int, 3> g_nReservedValues = {0, 0, 3};

struct sScoreCardEntry {
    std::uint64_t spins = 0;
    std::uint64_t freeSpinsWon = 0;
    std::uint64_t bonusGames = 0;
    std::uint64_t biggestWin = 0;
    std::uint64_t totalWon = 0;
};

struct sScoreCardStats {
    std::uint16_t launches = 0;
    std::array<sScoreCardEntry, kNumSlotGames> cards; // by row: the same row of every lobby shares a card
};

inline sScoreCardStats g_sScoreCardStats;

// Statistics for the developers, by row.
inline std::array<std::array<std::uint64_t, 167>, kNumSlotGames> g_dwGameStats{};
void ClearStats();

// Today's number in the local calendar.
std::uint64_t GetCurrentDay();

// Makes the state a new player's; with the flag, what the keychain remembers is then laid over it.
void ResetGlobalData(bool readKeychain);

// Writes the user data file and, when that worked, its backup. Answers whether the file was written.
bool SavePlayer();
