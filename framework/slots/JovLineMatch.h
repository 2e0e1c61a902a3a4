// Whether the symbols under one pay line satisfy one pay entry.
#pragma once

#include "framework/slots/JovPaytable.h"

#include <span>

// The player's choice on a machine whose second reel is wild.
enum eWildPickChoice : int {
    kJovWildPick_None = 0,
    kJovWildPick_Top = 1,    // Keeps scatter wins and gives up bonus runs.
    kJovWildPick_Bottom = 2, // Keeps bonus runs and gives up scatter wins.
};

struct SJovLineMatch {
    int count = 0;
    int symbol = 0;

    explicit operator bool() const { return count > 0; }
};

// Matches line pays and bonus runs; entries of any other type never match.
SJovLineMatch JovMatchLine(const CJovPaytable& paytable, const sPayEntry& entry, std::span<const int> symbols,
                           eWildPickChoice pick = kJovWildPick_None);

// The symbols that the wild may not stand for after each pick.
inline constexpr std::array kTopPickExceptions{2, 3, 4, 5, 6};
inline constexpr std::array kBottomPickExceptions{7, 8, 9, 10};

// Limits the wild to the symbols of the chosen half. The limit stays until the next pick.
void JovApplyWildPick(CJovPaytable& paytable, eWildPickChoice pick);
