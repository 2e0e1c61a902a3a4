// The bet, the play in progress, and what a game hands to its bonus screen and gets back.
#pragma once

#include <array>
#include <cstdint>

class CJovMathModel;

inline CJovMathModel* g_pCurrentMathModel = nullptr; // the running machine's

inline constexpr int kNumDenoms = 13;
inline constexpr std::array<std::uint64_t, kNumDenoms> g_nDenomsList = {100,  200,  500,   1000,  1500,  2000,  2500,
                                                                        5000, 7500, 10000, 25000, 50000, 100000};

inline int g_nDenomIndex = 1;
inline std::uint64_t g_nCreditsPerLine = 10;
inline int g_nNumLines = 15;
inline std::uint64_t g_nCreditsBet = 0;
inline int g_nLevelMaxDenomIndex = 12;
inline int g_nLevelMaxLines = 25;

inline std::uint64_t g_nGameWin = 0;
inline std::uint64_t g_nLastCreditsWon = 0;
inline int g_nAutoSpinCount = 0;
inline int g_nPlaySaveCounter = 0; // plays since the last automatic save
inline int g_nNoWinCount = 0;
inline bool g_bGiveFirst5OfAKind = true;

inline int g_nRespinCount = 0;
inline int g_nRespinsToAward = 0;
inline int g_nRespinsWon = 0;
inline int g_nRespinMultiplier = 1;
inline std::uint64_t g_nSummaryFreespinTotal = 0;
inline int g_nSummaryFreespinCount = 0;

enum eBoosterType : int {
    kBooster_None = -1,
    kBooster_DoubleWinnings = 0,
    kBooster_DoubleExperience = 1,
    kBooster_FreeSpins = 2,
};

inline eBoosterType g_eActiveBoosterType = kBooster_None;
inline int g_nActiveWandSpinsLeft = 0;
inline int g_nWinMultiplier = 1;
inline int g_nExperienceMultiplier = 1;
inline std::uint64_t g_nSummaryWandWinTotal = 0;
inline std::uint64_t g_nSummaryWandExpTotal = 0;

inline int g_nBonusWinCount = 0;        // the bonus symbols that started the bonus
inline std::uint64_t g_nBonusTotal = 0; // its award, in line bets
inline int g_nBonusPickLoop = 0;
inline int g_nBonusPickSelect = 0;
inline bool g_bFromBonus = false;
inline bool g_bRestoreReels = false;
inline std::array<int, 7> g_nSaveReels{};

// The progressive pools, by line-bet index.
inline std::array<int, kNumDenoms> g_nBigWinCount{};
inline std::array<std::uint64_t, kNumDenoms> g_nBigWins{};

inline void InitBigWin(int denomIndex) {
    g_nBigWinCount[denomIndex] = 0;
    g_nBigWins[denomIndex] = 0;
}
