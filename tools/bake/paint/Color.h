// Colours, and the brushes (flat or graded) that shapes are filled with.
#pragma once

#include "tools/bake/paint/Geometry.h"

#include <string_view>
#include <vector>

namespace bake {

struct SColor {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr SColor Alpha(double alpha) const { return {r, g, b, a * alpha}; }
    constexpr SColor Mix(SColor to, double t) const {
        return {Lerp(r, to.r, t), Lerp(g, to.g, t), Lerp(b, to.b, t), Lerp(a, to.a, t)};
    }
    constexpr SColor Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
    // Shades grow more saturated as they darken, where mixing with black would turn them muddy.
    SColor Darker(double t) const;
    SColor HueShifted(double degrees) const;
    constexpr double Luma() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

constexpr SColor Rgb(unsigned hex, double alpha = 1) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

inline constexpr SColor kWhite = Rgb(0xffffff), kBlack = Rgb(0x000000), kClear = Rgb(0, 0);
inline constexpr SColor kGold = Rgb(0xf7c531), kInk = Rgb(0x1c0f24);

// "#rgb", "#rrggbb", "#rrggbbaa" or a house colour ("red", "night"...), then an optional opacity: "black/0.4".
SColor ParseColor(std::string_view text);

struct SStop {
    SStop(SColor stopColor) : color(stopColor) {}
    SStop(double position, SColor stopColor) : at(position), color(stopColor) {}

    double at = -1; // stops without a position are spread evenly
    SColor color;
};

// Gradients are laid over the bounds of whatever they fill: (0, 0) is its top left and (1, 1) its bottom right.
struct SBrush {
    enum eKind { kFlat, kLinear, kRadial };

    SBrush(SColor color = kClear) : stops{color} {}
    SBrush(eKind gradient, std::vector<SStop> colors, SPoint start, SPoint end);

    SColor Middle() const { return stops[stops.size() / 2].color; }

    eKind kind = kFlat;
    std::vector<SStop> stops;
    SPoint from, to; // of a radial gradient: its centre and its two radii
};

SBrush Vertical(std::vector<SStop> stops);
SBrush Horizontal(std::vector<SStop> stops);
SBrush Diagonal(std::vector<SStop> stops);
SBrush Radial(std::vector<SStop> stops, SPoint centre = {0.5, 0.5}, double radius = 0.5);
// A colour lit from above.
SBrush Shaded(SColor color);
// Polished metal of that colour, with a horizon in it.
SBrush Metal(SColor color = kGold);

} // namespace bake
