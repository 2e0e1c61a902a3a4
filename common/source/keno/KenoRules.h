// Keno's draw and what it pays. Nothing here knows a node.
#pragma once

#include <array>
#include <bitset>
#include <span>

inline constexpr int kNumSpots = 80;
inline constexpr int kNumBalls = 20;
inline constexpr int kMinSpots = 2;
inline constexpr int kMaxSpots = 10;
inline constexpr int kLastBallMultiplier = 4;
inline constexpr int kNoPayRow = -1;

using KenoSpots = std::bitset<kNumSpots>;    // bit k stands for the number k + 1
using KenoDraw = std::array<int, kNumBalls>; // numbers from 1, in the order of their balls

struct sKenoPayInfo {
    int picks;
    int hits;
    int pay; // times the total bet
};

// By picks, and then by hits.
extern const std::array<sKenoPayInfo, 40> g_sKenoPaytable;

struct SKenoResult {
    int payRow = kNoPayRow;
    bool lastBallWins = false; // the game pays, and its last ball is a hit

    // Times the total bet.
    int Pay() const;
};

// The rows for so many picks, the most hits last.
std::span<const sKenoPayInfo> GetKenoPays(int picks);
int FindKenoPayRow(int picks, int hits);

KenoSpots DrawKenoPicks(int count);
KenoDraw DrawKenoBalls();
SKenoResult ScoreKenoDraw(const KenoSpots& picked, const KenoDraw& draw);
