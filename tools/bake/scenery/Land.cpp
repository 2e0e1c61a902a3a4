// The lie of the land, and water.
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Grain.h"
#include "tools/bake/scenery/Stage.h"

namespace bake {
namespace {

// Rolling ranges one before the other, whose crests run from `top` down to `bottom`.
void DrawRanges(SStage& stage, SColor color, int count, double top, double bottom, double swell, double haze) {
    for (int range = 0; range < count; ++range) {
        // A single range counts as the nearest, which also avoids dividing by zero.
        const double near = count > 1 ? double(range) / (count - 1) : 1;
        const uint64_t seed = stage.NewSeed();
        const double phase = stage.random.Between(0, 6);
        const CPath land = Beneath(stage, [&](double x) {
            // A long sine wave and finer noise share the swell 0.6 to 0.4. Nearer ranges get
            // longer waves, with a divisor of 190 in place of 120.
            const double wave = 0.6 * std::sin(x / (120 + 70 * near) + phase) + 0.4 * Noise(seed, x / 300);
            return Lerp(top, bottom, near) + swell * wave;
        });
        // The farthest range takes the full haze and the nearest a fifth of it: for hills 0.55
        // falls to 0.11.
        const SColor lit = stage.Lit(color, haze * (1 - near * 0.8));
        // The shading ends 190 pixels below the crest however deep the land is. On land 760 high
        // that is a depth of 0.25; on land lower than 190 the gradient takes the full height.
        const double depth = std::min(1.0, 190 / land.Bounds().h);
        stage.canvas.Fill(land, Vertical({{0, lit.Lighter(0.16)}, {depth, lit.Darker(0.16)}}));
        const auto scope = stage.canvas.Scope();
        // With the clip set, just the inner half of the two strokes shows, as a soft rim of 11
        // pixels and a brighter one of 3 along the crest.
        stage.canvas.Clip(land);
        stage.canvas.Stroke(land, lit.Lighter(0.5).Alpha(0.16), 22);
        stage.canvas.Stroke(land, lit.Lighter(0.5).Alpha(0.3), 6);
    }
}

void Hills(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words), size = stage.Size(words, 0.12);
    // With a size of 100 the three crests lie about 80, 50 and 20 pixels above the level, so
    // something else has to cover the ground below it.
    DrawRanges(stage, words.Color(0x5cb440), 3, y - size * 0.8, y - size * 0.2, size * 0.36, 0.55);
}

void Dunes(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words), size = stage.Size(words, 0.09);
    // Unlike the hills, the dunes come forward: the first crest is just above the level and the
    // last lies 78 percent of the way to the bottom edge.
    DrawRanges(stage, words.Color(0xf2bc5c), 5, y - size * 0.3, Lerp(y, stage.Height(), 0.78), size * 0.45, 0.25);
}

void Drifts(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words);
    // The swell is a fixed 18 pixels, and no size is read from the words.
    DrawRanges(stage, words.Color(0xe4f0ff), 4, y + 24, Lerp(y, stage.Height(), 0.8), 18, 0.1);
}

// A jagged line from one point to another, without its first point.
void AddCrags(SStage& stage, CPath& path, SPoint from, SPoint to, double roughness) {
    constexpr int kSteps = 6;
    // Five points are moved at random, but the end point is added exactly, so that a following
    // line starts where this one stopped. That is how the two flanks of a peak meet at its top.
    for (int i = 1; i < kSteps; ++i)
        path.Line(from + (to - from) * (double(i) / kSteps) + stage.random.Within(Around({}, roughness)));
    path.Line(to);
}

// Paints in layers, all cut to the ragged outline: rock, snow, the shaded side and then haze at
// the foot. The distance weakens the shade and is passed to the lighting of rock and snow.
void DrawPeak(SStage& stage, SPoint foot, double height, SColor rock, double distance, bool snowy) {
    const SPoint top = foot - SPoint{0, height};
    const double reach = height * stage.random.Between(1.05, 1.4);
    CPath peak = CPath().Move(foot - SPoint{reach, 0});
    AddCrags(stage, peak, foot - SPoint{reach, 0}, top, height * 0.09);
    AddCrags(stage, peak, top, foot + SPoint{reach, 0}, height * 0.09);

    CCanvas& canvas = stage.canvas;
    const auto scope = canvas.Scope();
    // Closing the path here serves the fills below too. The clip is what allows the snow and the
    // shade to be rough shapes that reach far outside the peak.
    canvas.Clip(peak.Close());
    canvas.Fill(peak, stage.Lit(rock, distance));
    if (snowy) {
        CPath cap = CPath().Move(top + SPoint{reach, -20}).Line(top + SPoint{-reach, -20});
        // Zigzags the lower edge of the snow from left to right. Odd steps, negative ones
        // included, end higher: on a peak of 400 they lie 104 to 132 pixels below the top, and
        // even ones 144 to 172.
        for (int i = -8; i <= 8; ++i)
            cap.Line(top +
                     SPoint{i * height * 0.075, height * ((i % 2 ? 0.26 : 0.36) + stage.random.Between(0, 0.07))});
        canvas.Fill(cap.Close(), stage.Lit(kWhite, distance * 0.4).Lighter(0.2));
    }
    // Covers the left side, from a ragged ridge that ends a little left of the foot out to the far
    // left, so the light seems to come from the right.
    CPath shade = CPath().Move(top);
    AddCrags(stage, shade, top, foot + SPoint{-height * 0.15, 0}, height * 0.17);
    shade.Line(foot - SPoint{reach, 0}).Line(top - SPoint{reach, 0});
    canvas.Fill(shade.Close(), stage.light.zenith.Darker(0.55).Alpha(0.3 * (1 - distance)));
    // The haze starts at 45 percent of the height and thickens to 0.6 at the base, where it
    // softens the line between peak and ground.
    canvas.Fill(peak, Vertical({{0.45, stage.light.haze.Alpha(0)}, {1, stage.light.haze.Alpha(0.6)}}));
}

void Mountains(SStage& stage, CLayerWords& words) {
    const bool snowy = !words.Has("bare");
    const double y = stage.Level(words) + 20, size = stage.Size(words, 0.38);
    const SColor rock = words.Color(0x6c78a8);
    // The far row is painted first. Its peaks stand 0.75 sizes apart and are scaled by 0.8, the
    // near ones 1.1 apart and by 0.94.
    for (double distance : {0.5, 0.15}) {
        // Goes one size beyond the right edge, because a peak with its foot outside can still
        // reach into the picture with its left flank.
        for (double x = stage.random.Between(0, size); x < stage.Width() + size; x += size * (1.25 - distance))
            DrawPeak(stage, {x, y}, size * stage.random.Between(0.62, 1.05) * (1 - distance * 0.4), rock, distance,
                     snowy);
    }
}

void Mesas(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words) + 10, size = stage.Size(words, 0.28);
    const SColor rock = words.Color(0xd8683c);
    const CPath mesa = SvgPath("M0 100 L20 62 L23 8 L28 2 L52 0 L55 16 L60 16 L61 6 L72 7 L77 60 L100 100 Z");
    // SRect serves here as a plain group of four numbers: centre across the stage, height, width
    // and distance. With a size of 300 the first is 120 high and 330 wide. The two far ones stand
    // first in the list and are painted behind the others.
    for (const auto [x, height, width, distance] :
         {SRect{0.33, 0.4, 1.1, 0.55}, {0.68, 0.5, 0.6, 0.5}, {0.1, 1, 1.9, 0.12}, {0.89, 0.85, 1.4, 0.2}}) {
        const SRect box = {x * stage.Width() - size * width / 2, y - size * height, size * width, size * height};
        const SColor lit = stage.Lit(rock, distance);
        const CPath shape = mesa.Stretched(box);
        stage.canvas.Fill(shape, Vertical({lit.Lighter(0.15), lit, lit.Darker(0.12), lit.Lighter(0.08), lit.Darker(0.2),
                                           lit, lit.Lighter(0.12)}));
        // Turns dark between 55 and 62 percent of the width, so the right part reads as a side in
        // shadow; the shadow is weaker on distant rocks.
        stage.canvas.Fill(shape, Horizontal({{0.55, kClear}, {0.62, kInk.Alpha(0.22 * (1 - distance))}}));
    }
}

void Crater(SStage& stage, CLayerWords& words) {
    const SPoint foot = stage.Spot(words, 0.5);
    const double size = stage.Size(words, 0.42);
    const SRect box = {foot.x - size * 1.3, foot.y - size + 10, size * 2.6, size};
    // Painted before the cone, which hides its lower part and leaves a glow above the mouth.
    DrawGlow(stage.canvas, Around(box.At(0.5, 0), size * 1.8), Rgb(0xffe060, 0.9));
    const CPath cone = SvgPath("M0 100 Q32 70 43 0 Q50 6 57 0 Q68 70 100 100 Z").Stretched(box);
    stage.canvas.Fill(cone, Horizontal({stage.Lit(Rgb(0x302030)), stage.Lit(Rgb(0x6c4448)), stage.Lit(Rgb(0x382430))}));
    // Starts along the same curve as the cone's rim, from 43 to 57, so the two must be changed
    // together. It fills just part of the 100 by 100 drawing, and therefore its points are mapped
    // through the cone's box to keep them in line with it.
    const CPath lava = SvgPath("M43 0 Q50 6 57 0 Q59 16 62 34 Q58 36 56 18 Q53 22 54 62 Q50 66 49 24 Q46 16 42 44 "
                               "Q38 44 43 0 Z");
    stage.canvas.Fill(lava.Mapped([&](SPoint p) { return box.At(p.x / 100, p.y / 100); }),
                      Vertical({Rgb(0xffe850), Rgb(0xff7818), Rgb(0xe02c10)}));
}

void Ground(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words);
    const SColor color = words.Color(0x62b838);
    // Used for the ground's edge and again for the marks at the end, which leaves stage.random to
    // the patches.
    const uint64_t seed = stage.NewSeed();
    const CPath ground = Beneath(stage, [&](double x) { return y - 3 + 5 * Noise(seed, x / 240); });
    stage.canvas.Fill(ground,
                      Vertical({stage.Lit(color.Lighter(0.22), 0.1), stage.Lit(color), stage.Lit(color.Darker(0.3))}));
    const auto scope = stage.canvas.Scope();
    // The patches near the level are wide enough to reach above it and would stain what lies
    // behind the ground.
    stage.canvas.Clip(ground);
    for (int patch = 0; patch < 36; ++patch) {
        const SPoint at = stage.random.Within(stage.Below(y));
        // Patches grow towards the viewer: 120 wide at the level and 420 when 300 pixels below it.
        // Their height is 0.16 of the width, as if seen at a low angle.
        const double size = 120 + (at.y - y);
        const SColor tone = patch % 2 ? color.Lighter(0.35) : color.Darker(0.3);
        DrawGlow(stage.canvas, Around(at, size, size * 0.16), stage.Lit(tone).Alpha(0.35));
    }
    // The colour decides the material: grass if green exceeds both red and blue by a tenth, grit
    // otherwise. The default has 184 against 98 and 56 and so grows grass.
    const bool grassy = color.g > color.r * 1.1 && color.g > color.b * 1.1;
    (grassy ? DrawGrass : DrawGrit)(stage.canvas, stage.Below(y), stage.Lit(color), CRandom(seed));
}

// Ploughed earth, whose furrows run towards the horizon.
void Field(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words);
    const SColor soil = stage.Lit(words.Color(0x8c582c));
    // Lies 300 pixels above the level, so the furrows are still apart where the field ends and do
    // not run together in a visible point.
    const SPoint vanishing = {stage.Width() / 2, y - 300};
    const auto scope = stage.canvas.Scope();
    // The edge is at the level in the middle and 14 pixels lower at the sides, a slight dome.
    const CPath field = Beneath(stage, [&](double x) { return y + 14 * std::pow(x / vanishing.x - 1, 2); });
    stage.canvas.Clip(field);
    stage.canvas.Fill(field, Vertical({soil.Lighter(0.18), soil.Darker(0.15)}));
    for (int furrow = -16; furrow <= 16; ++furrow) {
        // Furrows are 113 pixels apart at the bottom edge. The extra 56 puts the centre of the
        // picture between two of them.
        const SPoint foot = {vanishing.x + furrow * 113.0 + 56, stage.Height()};
        // Three translucent wedges of shrinking width lie on top of each other, so a furrow is
        // darkest along its middle and soft at its sides.
        for (double half : {30.0, 18.0, 7.0})
            stage.canvas.Fill(Polygon({vanishing, foot - SPoint{half, 0}, foot + SPoint{half, 0}}),
                              soil.Darker(0.6).Alpha(0.16));
    }
    DrawGrit(stage.canvas, stage.Below(y), soil, SStage::DetailAt(vanishing));
    stage.canvas.Stroke(field, soil.Darker(0.4).Alpha(0.5), 6);
}

void Road(SStage& stage, CLayerWords& words) {
    const SPoint end = stage.Spot(words, 0.5);
    const SColor color = stage.Lit(words.Color(0xecd090));
    // Widths are multiplied by 5, while the length is fitted to the space between the end and the
    // bottom edge, so the road reaches the bottom wherever it ends. It is 20 pixels wide at the
    // far end and 320 at the near one.
    const CPath road = SvgPath("M-2 0 C-22 22 16 30 -34 100 L30 100 C52 30 -10 22 2 0 Z").Mapped([&](SPoint p) {
        return end + SPoint{p.x * 5, p.y / 100 * (stage.Height() - end.y)};
    });
    // Stroked before the fill, which covers the inner half and leaves a border of 2 pixels.
    stage.canvas.Stroke(road, color.Darker(0.4).Alpha(0.5), 4);
    stage.canvas.Fill(road, Vertical({color.Lighter(0.2), color.Darker(0.12)}));
}

// Calls `draw` with spots on the ground, far ones first, and how large things are there, from 0.25 to 1.
template <class F>
void OverGround(SStage& stage, CLayerWords& words, int count, F draw) {
    const double y = stage.Level(words) + 14;
    // The given count is a default that the words may replace. At zero the loop does not run, so
    // the division by count below is not reached.
    count = stage.Count(words, count);
    for (int i = 0; i < count; ++i) {
        const double near = std::pow((i + 0.5) / count, 1.3);
        draw(SPoint{stage.random.Between(0, stage.Width()), Lerp(y, stage.Height(), near)}, Lerp(0.25, 1, near));
    }
}

void Pebbles(SStage& stage, CLayerWords& words) {
    const SColor color = stage.Lit(words.Color(0x9c8878));
    OverGround(stage, words, 30, [&](SPoint at, double scale) {
        const double width = stage.random.Between(14, 44) * scale;
        // The shadow is wider than the pebble and set lower by a fifth of its width, so the pebble
        // seems to rest on the ground.
        DrawGlow(stage.canvas, Around(at + SPoint{0, width * 0.2}, width * 1.9, width * 0.6), kInk.Alpha(0.4));
        stage.canvas.Fill(Ellipse(Around(at, width, width * 0.56)), Shaded(color));
    });
}

void Craters(SStage& stage, CLayerWords& words) {
    OverGround(stage, words, 16, [&](SPoint at, double scale) {
        const double width = stage.random.Between(70, 190) * scale;
        const CPath crater = Ellipse(Around(at, width, width * 0.26));
        // The pale rim goes first, so the translucent dark fill dims its inner half and leaves the
        // outer half bright.
        stage.canvas.Stroke(crater, kWhite.Alpha(0.22), 6 * scale);
        stage.canvas.Fill(crater, Vertical({kInk.Alpha(0.55), kInk.Alpha(0.12)}));
    });
}

void Tufts(SStage& stage, CLayerWords& words) {
    const SColor color = stage.Lit(words.Color(0x2c8424)).Alpha(0.75);
    const CPath tuft =
        SvgPath("M-6 0 Q-8 -10 -15 -17 Q-5 -13 -2 -4 Q-3 -16 2 -26 Q4 -14 3 -4 Q7 -13 16 -16 Q9 -9 7 0 Z");
    // The tuft is drawn upwards from its origin, so the spot is its root and scaling keeps it on
    // the ground.
    OverGround(stage, words, 70, [&](SPoint at, double scale) {
        stage.canvas.Fill(tuft.Mapped([&](SPoint p) { return at + p * scale; }), color);
    });
}

void Flowers(SStage& stage, CLayerWords& words) {
    constexpr unsigned kPetals[] = {0xffffff, 0xffe050, 0xff80b0, 0xb898ff};
    OverGround(stage, words, 60, [&](SPoint at, double scale) {
        // The bound 4 has to match the number of entries in kPetals.
        const SColor color = stage.Lit(Rgb(kPetals[stage.random.Below(4)]));
        // Five petals 72 degrees apart. Neighbouring centres are about 6.5 units from each other
        // and the radius is 4, so the petals overlap and form a closed ring around the middle,
        // which is painted last.
        for (int petal = 0; petal < 5; ++petal)
            stage.canvas.Fill(Circle(at + Polar(petal * 72, 5.5 * scale), 4 * scale), color);
        stage.canvas.Fill(Circle(at, 3.2 * scale), stage.Lit(Rgb(0xffa818)));
    });
}

void Sea(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words);
    const SColor color = words.Color(0x12b0d4);
    stage.canvas.Fill(Rectangle(stage.Below(y)), Vertical({{0, stage.Lit(color.Darker(0.2), 0.35)},
                                                           {0.12, stage.Lit(color.Darker(0.15), 0.1)},
                                                           {0.5, stage.Lit(color.Lighter(0.1))},
                                                           {1, stage.Lit(color.Darker(0.3))}}));
    for (int ripple = stage.Count(words, 170); ripple > 0; --ripple) {
        // The power gathers the ripples near the horizon. They come in random order, not from far
        // to near as in OverGround.
        const double near = std::pow(stage.random.Next(), 1.8);
        const SPoint at = {stage.random.Between(0, stage.Width()), Lerp(y + 3, stage.Height(), near)};
        const SPoint half = {Lerp(15, 70, near), 0}, crest = at - SPoint{half.x * 0.2, Lerp(1.5, 13, near)};
        const SPoint trough = at + SPoint{0, Lerp(1, 3, near)};
        // Two curves rise to a crest left of the middle and fall again to the right, and the last
        // one returns underneath, so the wave is a thin sliver with a leaning top.
        const CPath wave =
            CPath().Move(at - half).Quad(at - half * 0.4, crest).Quad(at, at + half).Quad(trough, at - half);
        // A darker copy below and to the right acts as a shadow. Its offset shrinks to nothing at
        // the horizon.
        stage.canvas.Fill(wave.Moved(4 * near, 5 * near), stage.Lit(color.Darker(0.45)).Alpha(0.22));
        stage.canvas.Fill(wave, stage.light.haze.Lighter(0.4).Alpha(stage.random.Between(0.15, 0.45)));
    }
}

// Sand before the sea, with surf along its edge.
void Shore(SStage& stage, CLayerWords& words) {
    // Without a "y" the sand begins 36 percent of the way from the horizon to the bottom: with the
    // horizon at 0.4 of the height, that is 0.616.
    const double y = words.Number("y", Lerp(stage.horizon / stage.Height(), 1, 0.36)) * stage.Height();
    const SColor sand = words.Color(0xf8dc98);
    const uint64_t seed = stage.NewSeed();
    // A larger rise moves the edge up. The bands share both noises, so they follow the same broad
    // curve, while lace sets how frayed each one is.
    const auto edge = [&](double rise, double lace) {
        return Beneath(stage,
                       [&](double x) { return y - rise + 16 * Noise(seed, x / 330) + lace * Noise(seed + 3, x / 34); });
    };
    // The four fills overlap from back to front, and what stays visible is about 22 pixels of
    // shallow water, 12 of foam and 16 of wet sand before the dry sand. Another order would bury
    // the narrower bands.
    stage.canvas.Fill(edge(34, 5), stage.Lit(Rgb(0xa0fff0, 0.4)));
    stage.canvas.Fill(edge(12, 4), stage.Lit(kWhite.Alpha(0.9)));
    stage.canvas.Fill(edge(0, 2), stage.Lit(sand.Darker(0.14)));
    stage.canvas.Fill(edge(-16, 1), Vertical({stage.Lit(sand.Lighter(0.25)), stage.Lit(sand.Darker(0.12))}));
    // Starts 40 pixels below the waterline, because this rectangle has a straight upper edge and
    // is not clipped to the wavy sand.
    DrawGrit(stage.canvas, stage.Below(y + 40), stage.Lit(sand), CRandom(seed));
}

} // namespace

std::span<const SLayerPainter> LandLayers() {
    // Static for the sake of the returned span, which refers to the table after the call has
    // ended.
    static constexpr SLayerPainter kLayers[] = {
        {"hills", Hills},     {"dunes", Dunes},     {"drifts", Drifts},   {"mountains", Mountains},
        {"mesas", Mesas},     {"crater", Crater},   {"ground", Ground},   {"field", Field},
        {"road", Road},       {"pebbles", Pebbles}, {"craters", Craters}, {"tufts", Tufts},
        {"flowers", Flowers}, {"sea", Sea},         {"shore", Shore},
    };
    return kLayers;
}

} // namespace bake
