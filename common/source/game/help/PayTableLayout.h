// What the pay-table page of a math model lists, and where. The page's art is baked around the same slots.
#pragma once

#include "framework/slots/JovSlotData.h"

#include <span>
#include <string_view>
#include <vector>

inline constexpr int kHelpPageTop = 66;
inline constexpr int kHelpPageHeight = 629;

// In the page's pixels, from its top left.
struct SPaySlot {
    int y;
    int symbolX; // the centre
    int countX;  // the right edges of the two columns
    int payX;
};

struct SPayTableLayout {
    float rowScale;
    std::span<const SPaySlot> slots;
};

SPayTableLayout GetPayTableLayout(std::string_view modelCode);

struct SPayRow {
    int symbol = 0;    // or kJovAnyWild
    JovPerReel pays{}; // in line bets; entry k is for k + 1 of a kind
};

// The symbols that pay on a line, in the order in which the model wants them shown.
std::vector<SPayRow> GetPayRows(const sPaytableData& paytable);
