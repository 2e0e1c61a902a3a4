// The painters of the house style: panels, wells, buttons and the lights around them.
#pragma once

#include "tools/bake/paint/Canvas.h"

#include <string>

namespace bake {

inline constexpr SColor kPlum = Rgb(0x4a2380);

struct SPanelStyle {
    SColor color = kPlum;
    SColor rim = kGold;
    double rimWidth = 3;
    double radius = 14;
    std::string shape = "round"; // see NamedShape

    CPath Outline(SRect box, double inset = 0) const;
};

// A metal rim, just inside the box.
void DrawRim(CCanvas& canvas, SRect box, const SPanelStyle& style);
// A raised plate.
void DrawPanel(CCanvas& canvas, SRect box, const SPanelStyle& style = {});
// A pop-up's body: lit from the middle, with a heavy rim.
void DrawWindow(CCanvas& canvas, SRect box, const SPanelStyle& style = {.rimWidth = 8, .radius = 28});
// A dark recess for a number or a message.
void DrawWell(CCanvas& canvas, SRect box, const SPanelStyle& style = {.color = Rgb(0x120826), .rimWidth = 1.5});
// A glossy key without its caption.
void DrawKey(CCanvas& canvas, SRect box, const SPanelStyle& style, bool pressed = false);

// A pool of light that fades to nothing at the edge of the box.
void DrawGlow(CCanvas& canvas, SRect box, SColor color);
// Beams from the centre that fade likewise.
void DrawRays(CCanvas& canvas, SRect box, SColor color, int count = 14, double angle = 0);
void DrawSparkle(CCanvas& canvas, SPoint centre, double radius, SColor color = kWhite);
// Scattered sparkles; they twinkle once as the phase goes from 0 to 1.
void DrawSparkles(CCanvas& canvas, SRect box, int count, double radius, SColor color, uint64_t seed, double phase = 0);
// Marquee lamps along an outline; they chase once as the phase goes from 0 to 1.
void DrawBulbs(CCanvas& canvas, const CPath& along, double spacing, double radius, SColor color, double phase = 0);
// A slanted gleam over what is painted in the box; it crosses as the phase goes from 0 to 1.
void DrawShine(CCanvas& canvas, SRect box, double phase, double strength = 0.7);
void DrawGem(CCanvas& canvas, SPoint centre, double radius, SColor color);
// The house coin.
void DrawCoin(CCanvas& canvas, SRect box, SColor metal = kGold);

// Points at even distances along an outline, as near to `spacing` apart as comes out even.
std::vector<SPoint> PointsAlong(const CPath& path, double spacing);

} // namespace bake
