// What stands behind and in front of the reels, between the two dashes.
#pragma once

#include "game/MachineInfo.h"
#include "tools/bake/machine/Theme.h"

namespace bake {

CCanvas PaintReelBackground(const STheme& theme, const SReelLayout& reels);
CCanvas PaintReelMidground(const STheme& theme, const SReelLayout& reels);
CCanvas PaintReelForeground(const STheme& theme, const SReelLayout& reels);

// The theme's frame, between two rounded rectangles.
void DrawFrame(CCanvas& canvas, const STheme& theme, SRect outer, SRect inner);

} // namespace bake
