// Paints a place from one line of words, such as "farm dusk horizon=0.45; put 🚜 x=0.2 y=0.6; vignette".
//
// Semicolons part its layers, which are painted in order. A layer is a name, then colours or pictograms, then
// key=number settings; positions are fractions of the picture and sizes fractions of its height. The name of a preset
// stands for all its layers, and may be followed by a light and a horizon. docs/scenery.md lists them all.
#pragma once

#include "tools/bake/paint/Canvas.h"

#include <string_view>
#include <vector>

namespace bake {

// Covers the whole canvas. Another seed gives other hills, clouds and trees. Throws for a word that it does not know.
void PaintPlace(CCanvas& canvas, std::string_view place, uint64_t seed = 0);

std::vector<std::string_view> PlacePresets();

} // namespace bake
