// What the reels show and what the last evaluation found: shared by the reels, the evaluation and the pay-out.
#pragma once

#include "framework/slots/JovPaylines.h"
#include "framework/slots/JovSlotData.h"

#include <array>
#include <cstdint>

// One value for each cell, by reel and then by row from the top.
template <typename T>
using JovCellGrid = std::array<std::array<T, kJovMaxRows>, kJovMaxReels>;

// The win of one pay line; all zero when it won nothing.
struct sLineWinInfo {
    int count = 0;
    std::uint64_t pay = 0; // In hundredths.
    int value = 0;         // Negative for a bonus line.
    int symbol = 0;
    int line = 0; // From 0; it survives sorting.
    bool anyBar = false;
};

struct sScatterWinInfo {
    JovCellGrid<int> cells{}; // The symbol last counted where it stands, 0 elsewhere.
    int count = 0;
    std::uint64_t pay = 0; // In hundredths.
    int value = 0;
    int symbol = 0; // 0 when no scatter won.
};

namespace JovLib {

inline JovCellGrid<int> g_nSymbolGrid{};
inline std::array<sLineWinInfo, 256> g_sLineWinInfo{};
inline sScatterWinInfo g_sScatterWinInfo{};

// Whether symbols take the vertical scale factors on both axes.
inline bool g_bUseReelYScale = false;

} // namespace JovLib

// The symbols under each pay line.
inline std::array<JovPerReel, kJovMaxPaylines> g_nSymbolLines{};
