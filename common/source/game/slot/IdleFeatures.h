// The consolations after a run of losing spins: bonus experience, and pieces of the progressive jackpot.
#pragma once

#include "game/GameState.h"

#include <array>
#include <cstdint>

inline constexpr int kJackpotPieces = 20;

// The weights of the draw, by eIdleFeature.
inline constexpr std::array<int, 4> g_nNoWinOdds = {1000, 100, 200, 200};

struct SIdleFeature {
    eIdleFeature kind = kIdleFeature_None;
    int symbols = 0;                    // how many are swapped onto the reels; with none there is nothing to show
    std::uint64_t symbolExperience = 0; // in hundredths
};

// Counts losing spins, in g_nNoWinCount, and what they have cost.
class CDrySpell {
public:
    // A spell that has lasted long enough ends in a feature. Jackpot pieces are collected at once.
    SIdleFeature AddLoss(std::uint64_t bet);

private:
    std::uint64_t m_accumulatedBet = 0;
};

SIdleFeature SplitBonusExperience(std::uint64_t averageBet);

// Adds pieces to the line bet in use and answers how many of them are shown.
int CollectJackpotPieces(int pieces);
int GetJackpotPieceCount();
inline bool IsJackpotWon() {
    return GetJackpotPieceCount() >= kJackpotPieces;
}

// In hundredths.
std::uint64_t GetJackpot();
// The same, after which every pool and count starts afresh.
std::uint64_t TakeJackpot();
