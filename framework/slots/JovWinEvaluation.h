// Turns the stops of the reels into line wins, a bonus line and a scatter win.
#pragma once

#include "framework/slots/JovLineMatch.h"
#include "framework/slots/JovMathModel.h"
#include "framework/slots/JovSlotGlobals.h"

#include <cstdint>
#include <optional>

struct SJovSpin {
    JovPerReel stops{};
    int visibleRows = kJovPaylineRows; // The rows in which scatters count.
    int maxLines = kJovMaxPaylines;    // The lines that the machine has.
    int lines = 1;                     // The lines played.
    std::uint64_t lineBet = 1;         // In hundredths.
    eWildPickChoice wildPick = kJovWildPick_None;
    bool inFreeSpin = false;    // Selects the alternate pays and the free-spin values.
    bool inFreeSpinRun = false; // Selects which of a pay entry's hit counters grows.
    bool isFinal = false;       // Only the final evaluation of a spin counts hits and writes the log.
};

struct SJovSpinResult {
    bool won = false;            // A pay, a bonus or a scatter win.
    std::uint64_t totalPay = 0;  // Lines and scatter in hundredths, before any multiplier.
    std::optional<int> bonusRun; // The length, less 3, of the last bonus line found.
};

// Leaves the details in JovLib::g_nSymbolGrid, g_nSymbolLines, JovLib::g_sLineWinInfo and JovLib::g_sScatterWinInfo.
SJovSpinResult JovEvaluateWin(CJovMathModel& model, const SJovSpin& spin);

// Fills the first `lines` of g_nSymbolLines from JovLib::g_nSymbolGrid.
void GetSymbolLines(int reels, int lines);
