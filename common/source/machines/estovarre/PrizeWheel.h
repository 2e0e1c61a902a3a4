// Estovarre's wheel: which segment holds which prize.
#pragma once

#include "shell/WheelMotion.h"

#include <array>

// There is a wheel for each count of bonus symbols.
constexpr int kFewestWheelSymbols = 3;
constexpr int kMostWheelSymbols = 5;

struct SWheelPrize {
    int award = 0;
    int target = 0; // as CWheelMotion counts them
};

// An award that is not on the wheel becomes its smallest prize.
SWheelPrize FindWheelPrize(int award, int bonusSymbols);

// The amounts to paint on the wheel at rest, clockwise from the top.
std::array<int, kWheelSegments> WheelFace(int bonusSymbols);
