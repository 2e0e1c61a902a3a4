// The motions that turn a still picture into the frames of a sheet.
#pragma once

#include "tools/bake/paint/Canvas.h"

#include <string_view>

namespace bake {

// Draws the picture, which is as large as the canvas and has its subject in `box`, as it is at a phase from 0 to 1.
// `motions` holds any of these words:
//   loops, at rest at 0 and 1: bob, pulse, rock, shake, bounce, spin, turn, flash, blink, shine, twinkle
//   one way:                   grow, shrink, appear, vanish, rise, fall, open, burst
void DrawMoving(CCanvas& canvas, const CCanvas& picture, SRect box, std::string_view motions, double phase,
                double amount = 1);

bool IsLoop(std::string_view motions);

} // namespace bake
