// The fifty pay lines of a machine with five reels of three rows.
#pragma once

#include "framework/slots/JovSlotData.h"

inline constexpr int kJovMaxPaylines = 50;
inline constexpr int kJovPaylineRows = 3;

// For each line, the row that it crosses on each reel; 0 is the top.
inline constexpr int g_n3x5LineSymbolIntersection[kJovMaxPaylines][kJovMaxReels] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}, // 1 to 5
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1}, {0, 2, 0, 2, 0}, // 6 to 10
    {2, 0, 2, 0, 2}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, // 11 to 15
    {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0}, // 16 to 20
    {2, 0, 0, 0, 2}, {1, 2, 0, 2, 1}, {1, 0, 2, 0, 1}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, // 21 to 25
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 1, 1, 1, 2}, // 26 to 30
    {2, 1, 1, 1, 0}, {1, 0, 0, 1, 2}, {1, 2, 2, 1, 0}, {1, 1, 0, 1, 2}, {1, 1, 2, 1, 0}, // 31 to 35
    {0, 1, 0, 1, 2}, {2, 1, 2, 1, 0}, {2, 1, 0, 0, 1}, {0, 1, 2, 2, 1}, {0, 1, 1, 2, 1}, // 36 to 40
    {0, 0, 0, 1, 2}, {2, 2, 2, 1, 0}, {2, 0, 1, 0, 2}, {0, 2, 1, 2, 0}, {0, 0, 0, 2, 2}, // 41 to 45
    {2, 2, 2, 0, 0}, {0, 0, 2, 2, 2}, {2, 2, 0, 0, 0}, {2, 0, 1, 0, 1}, {0, 2, 1, 2, 1}, // 46 to 50
};
