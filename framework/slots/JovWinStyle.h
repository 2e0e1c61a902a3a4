// The effects with which the reels show off a winning still picture.
#pragma once

#include "framework/slots/SymbolInfo.h"

#include <cstdint>
#include <optional>

// What a style leaves empty, it leaves alone.
struct SJovWinLook {
    struct SScale {
        float x, y; // times the symbol's own
    };

    bool visible = true;
    std::optional<std::uint8_t> opacity;
    std::optional<SScale> scale;
};

// `counter` is the cell's animation counter; at 0 every style is at rest.
SJovWinLook JovGetWinLook(eWinStyle style, int counter);
