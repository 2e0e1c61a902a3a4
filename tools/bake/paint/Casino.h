// Playing cards and prize wheels.
#pragma once

#include "tools/bake/paint/Canvas.h"

#include <string>

namespace bake {

inline constexpr std::string_view kCardRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// A rank (2 to 10, J, Q, K or A) and a suit's letter (S, H, D or C), such as "10H"; or "joker".
// The face leaves a strip as high as `foot` blank at the bottom.
void DrawCard(CCanvas& canvas, SRect box, std::string_view card, double foot = 0);
void DrawCardBack(CCanvas& canvas, SRect box, SColor color);

struct SWheelStyle {
    std::vector<SColor> colors; // taken in turn, clockwise from the wedge at the top
    int wedges = 12;
    double start = 0; // the angle of the first wedge's middle
    std::vector<std::string> labels;
    SColor rim = kGold;
};

void DrawWheel(CCanvas& canvas, SRect box, const SWheelStyle& style);

} // namespace bake
