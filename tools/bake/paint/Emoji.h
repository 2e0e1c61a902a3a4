// Pictograms from Noto Color Emoji. They are bitmaps, sharp up to about 180 pixels.
#pragma once

#include "tools/bake/paint/Canvas.h"

#include <string_view>

namespace bake {

// The pictogram at its own size, cut to its ink. It is painted once and may be shared by threads.
const CCanvas& Emoji(std::string_view emoji);

struct SEmojiStyle {
    double alpha = 1;
    double angle = 0;
    bool flip = false;
    double shadow = 0; // how far it drops
    double outline = 0;
    SColor outlineColor = kInk;
    double relief = 0;    // 1 rounds it like an enamel badge
    SColor tint = kClear; // its alpha is the strength: opaque gives a silhouette
};

// The pictogram fitted to a size and finished in the style (but for alpha, angle and flip), with a margin all round.
CCanvas StyledEmoji(std::string_view emoji, double width, double height, const SEmojiStyle& style);
// Draws it as large as fits the box, centred.
void DrawEmoji(CCanvas& canvas, std::string_view emoji, SRect box, const SEmojiStyle& style = {});

} // namespace bake
