// Shrinks art that the game enlarges again, losing as little sharpness as can be.
#pragma once

#include "tools/bake/paint/Canvas.h"

namespace bake {

// The smaller picture that comes closest to this one when it is drawn at the scale with linear filtering.
CCanvas ForScale(CCanvas picture, double scale);

} // namespace bake
