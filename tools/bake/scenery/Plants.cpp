// Trees and what else grows: in rows along the horizon, or framing the picture at its sides.
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Grain.h"
#include "tools/bake/scenery/Stage.h"

namespace bake {
namespace {

// A shape drawn with its foot at the origin, 100 high, stood on a spot.
CPath Stood(const CPath& shape, SPoint foot, double height) {
    // Up is negative in these paths, so with a height of 200 the point 0 -50 lands 100 above the
    // foot. A shape that reaches past -100 comes out that much taller than height.
    return shape.Mapped([&](SPoint p) { return foot + p * (height / 100); });
}

// Works from far to near: with 12 trees, distance runs from 0.4 down to about 0.03, so later trees
// stand in front of earlier ones. The leaves get their own hue per tree, while the trunks share
// one brown before the light is applied.
void Trees(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words) + 6, size = stage.Size(words, 0.13);
    const SColor leaves = words.Color(0x38983c);
    const int count = stage.Count(words, 12);
    for (int i = 0; i < count; ++i) {
        // The cast keeps the division from truncating to 0, which would put the whole row at one
        // distance.
        const double distance = 0.4 * (1 - double(i) / count);
        // Steps of 0.618, wrapped by fmod, fill the width without a visible rhythm whatever the
        // count. Before the random nudge the first four fall at 0, 0.618, 0.236 and 0.854.
        const SPoint foot = {std::fmod(i * 0.618 + stage.random.Between(0, 0.08), 1) * stage.Width(), y};
        const double height = size * stage.random.Between(0.7, 1.1);
        const SColor color = stage.Lit(leaves.HueShifted(stage.random.Between(-14, 14)), distance);
        stage.canvas.Fill(Stood(SvgPath("M-6 0 L-3 -50 L3 -50 L6 0 Z"), foot, height),
                          stage.Lit(Rgb(0x6c4424), distance));
        // Here x and y are the centre of a puff and w its radius, in hundredths of the tree's
        // height. The top puff comes last and so lies over the ones below it.
        for (const SRect& puff :
             {SRect{-22, -44, 21}, {22, -45, 22}, {0, -46, 22}, {-13, -68, 22}, {14, -70, 21}, {0, -81, 19}})
            DrawFoliage(stage.canvas, Stood(Circle({puff.x, puff.y}, puff.w * 1.08), foot, height).Bounds(), color,
                        SStage::DetailAt(foot + SPoint{puff.x, puff.y}));
    }
}

void Pines(SStage& stage, CLayerWords& words) {
    const bool snowy = words.Has("snowy");
    const double y = stage.Level(words) + 8, size = stage.Size(words, 0.2);
    const SColor needles = words.Color(0x1c7448);
    const CPath tier = SvgPath("M0 -44 Q10 -18 27 0 Q0 8 -27 0 Q-10 -18 0 -44 Z");
    // The far row is painted first, so nearer and taller rows cover its feet.
    for (double distance : {0.5, 0.28, 0.05}) {
        const SColor color = stage.Lit(needles, distance);
        // The snow colour takes half the distance of the needles, which keeps it distinct from
        // them in the far rows too.
        const SColor top = snowy ? stage.Lit(kWhite, distance * 0.5) : color.Lighter(0.12);
        // The far row steps by 0.2 to 0.4 of size, the near one by up to 0.85, so distant trees
        // stand closer together. Size has to be above zero, or x would never advance.
        for (double x = 0; x < stage.Width(); x += size * stage.random.Between(0.2, 0.9 - distance)) {
            const double height = size * stage.random.Between(0.65, 1.1) * (1 - distance * 0.3);
            // Tiers go from the bottom up, at 0.06, 0.28, 0.5 and 0.72 of the height and at 1,
            // 0.82, 0.64 and 0.46 of its scale. A tier is 44 units tall, so the lowest ends at
            // 0.5, above the next one's foot at 0.28, and no gap opens between them.
            for (int i = 0; i < 4; ++i)
                stage.canvas.Fill(Stood(tier, {x, y - height * (0.06 + 0.22 * i)}, height * (1 - 0.18 * i)),
                                  Vertical({{0.5, top}, {0.8, color}, {1, color.Darker(0.25)}}));
        }
    }
}

void Trunks(SStage& stage, CLayerWords& words) {
    const SColor bark = stage.Lit(words.Color(0x74482c));
    const SColor leaves = stage.Lit(words.Color(0x2c8438));
    const CPath trunk = SvgPath("M-14 0 Q-6 -6 -6 -30 L-5 -105 L5 -105 L6 -30 Q6 -6 15 0 Q0 3 -14 0 Z");
    // Listed from far to near, because a trunk with its foot lower in the picture has to cover
    // those behind it.
    for (const SPoint& at : {SPoint{0.15, 0.76}, {0.87, 0.79}, {0.02, 0.96}, {0.99, 0.98}}) {
        const SPoint foot = stage.canvas.Box().At(at.x, at.y);
        // The height is foot.y itself and the path is 105 tall, so the trunk runs out of the top
        // of the picture: a foot at 600 puts its end at -30. The mapping then narrows it about its
        // foot by at.y squared, to 0.58 of its width at 0.76 and to 0.96 at 0.98.
        const CPath shape = Stood(trunk, foot, foot.y).Mapped([&](SPoint p) {
            return SPoint{Lerp(foot.x, p.x, at.y * at.y), p.y};
        });
        stage.canvas.Fill(shape, Horizontal({bark.Darker(0.5), bark.Darker(0.3), bark.Lighter(0.1), bark.Darker(0.3)}));
    }
    // The darker foliage goes first and hangs lower, so it shows beneath the brighter layer as its
    // shaded underside.
    for (double shade : {0.35, 0.1}) {
        for (double x = 0; x < stage.Width() + 40; x += 46) {
            // Zero in the middle of the picture and 130 at both edges. It lowers the foliage and
            // enlarges it, from 96 to 174, so the canopy arches over the view.
            const double droop = 130 * std::pow(2 * x / stage.Width() - 1, 2);
            const SPoint at = {x, droop * shade * 2.4 + stage.random.Between(-30, 10)};
            DrawFoliage(stage.canvas, Around(at, 96 + droop * 0.6), leaves.Darker(shade), SStage::DetailAt(at));
        }
    }
}

// A feathered leaf that sets out at an angle and droops under its own weight.
void DrawFrond(CCanvas& canvas, SPoint root, double angle, double length, SColor color) {
    constexpr int kLeaflets = 20;
    // The drop grows with the square of t, so the leaf leaves the root at its angle and its end
    // hangs 0.42 of the length lower. It also accepts values a little outside 0 to 1, which the
    // steps below rely on.
    const auto along = [&](double t) { return root + Polar(angle, length * t) + SPoint{0, length * 0.42 * t * t}; };
    CPath spine = CPath().Move(root);
    for (int i = 1; i <= kLeaflets; ++i) {
        const double t = double(i) / kLeaflets;
        // A difference over 0.01, multiplied by 100, gives the direction of the spine with roughly
        // the leaf's length. The factors applied to it below are therefore shares of that length.
        const SPoint at = along(t), ahead = (along(t + 0.01) - at) * 100;
        // About 0.06 at the first leaflet, 0.17 near the middle and 0.05 at the end, which gives
        // the leaf its tapering outline.
        const double reach = 0.17 * std::sin(0.25 + t * 2.6);
        for (double side : {-1.0, 1.0}) {
            const SPoint tip =
                at + SPoint{-ahead.y, ahead.x} * (side * reach) + ahead * 0.09 + SPoint{0, length * 0.03};
            // A leaflet's base spans 0.085 of the spine while the steps are 0.05, so neighbours
            // overlap. The sign of side * ahead.x tells which side points down the picture, and
            // that side is darkened whichever way the leaf leans.
            canvas.Fill(Polygon({along(t - 0.085), tip, at}), side * ahead.x > 0 ? color.Darker(0.22) : color);
        }
        spine.Line(at);
    }
    // Stroked after the leaflets so that the rib covers their inner ends.
    canvas.Stroke(spine, color.Lighter(0.25), length * 0.01);
}

// Paints the shadow, then the trunk from the foot up, then the fronds, which hide the end of the
// trunk. The spread sets the trunk's thickness as well as the fronds' length.
void DrawPalm(SStage& stage, SPoint foot, SPoint crown, double spread) {
    constexpr int kRings = 18;
    const SColor bark = stage.Lit(Rgb(0xac7840));
    // The sideways part uses t squared: halfway up, the trunk has gone only a quarter of the way
    // across, so it rises straight and bends near the crown.
    const auto along = [&](double t) { return SPoint{Lerp(foot.x, crown.x, t * t), Lerp(foot.y, crown.y, t)}; };
    DrawGlow(stage.canvas, Around(foot, spread, spread * 0.16), kInk.Alpha(0.35));
    for (int ring = 0; ring < kRings; ++ring) {
        // The extra 0.1 runs a ring into the next one and closes the seam between them.
        const SPoint low = along(double(ring) / kRings), high = along((ring + 1.1) / kRings);
        const double half = spread * Lerp(0.085, 0.05, double(ring) / kRings);
        stage.canvas.Fill(Polygon({low - SPoint{half * 0.85, 0}, high - SPoint{half, 0}, high + SPoint{half, 0},
                                   low + SPoint{half * 0.85, 0}},
                                  2),
                          Horizontal({bark.Darker(0.35), bark.Lighter(0.15), bark.Darker(0.15)}));
    }
    // The hanging fronds at 118 come first, shorter and darker, so the others lie over them as the
    // front of the crown.
    for (double angle : {-118, 118, -14, 20, -84, 86, -50, 52})
        DrawFrond(stage.canvas, crown, angle + stage.random.Between(-7, 7), spread * (std::abs(angle) > 100 ? 0.72 : 1),
                  stage.Lit(Rgb(0x38ac3c).Darker(std::abs(angle) > 100 ? 0.3 : stage.random.Between(0, 0.15))));
}

// The two palms lean inwards, the left by 0.18 of size and the right by 0.14. The right one is
// shorter and its foot is 20 lower, so they don't mirror each other.
void Palms(SStage& stage, CLayerWords& words) {
    const double size = stage.Size(words, 0.66);
    const double y = words.Number("y", 0.86) * stage.Height();
    DrawPalm(stage, {30, y}, {30 + size * 0.18, y - size}, size * 0.42);
    DrawPalm(stage, {stage.Width() - 24, y + 20}, {stage.Width() - 24 - size * 0.14, y - size * 0.8}, size * 0.38);
}

// One palm, with its crown at x and y.
void Palm(SStage& stage, CLayerWords& words) {
    const SPoint crown = stage.Spot(words, 0.5, 0.25);
    const double size = stage.Size(words, 0.55), lean = words.Number("lean", 0.1);
    // The foot is worked back from the crown: a size of 400 and a lean of 0.1 put it 40 to the
    // left and 400 below.
    DrawPalm(stage, crown + SPoint{-lean * size, size}, crown, size * 0.42);
}

void Fronds(SStage& stage, CLayerWords& words) {
    const SColor color = stage.Lit(words.Color(0x28a040));
    const double size = stage.Size(words, 0.4);
    for (double side : {-1.0, 1.0}) {
        // A side of 1 gives -16 and a side of -1 gives the width plus 16, so the roots stay
        // outside the picture. Multiplying the angle by side mirrors the leaves to match.
        const double x = stage.Width() / 2 - side * (stage.Width() / 2 + 16);
        for (double angle : {140, 112, 84, 62})
            DrawFrond(stage.canvas, {x, -6}, side * angle, size, color.Darker(angle / 400));
        for (double angle : {6, 24, 44, 62})
            DrawFrond(stage.canvas, {x, stage.Height() + 10}, side * angle, size * 1.1,
                      color.Darker(0.4 - angle / 200));
    }
}

// Calls `draw` with feet along the bottom, crowded towards the two sides.
template <class F>
void AtTheSides(SStage& stage, int count, F draw) {
    for (int i = 0; i < count; ++i) {
        // The power pulls values towards the edge: a draw of 0.5 becomes 63 of the 190 instead of
        // 95.
        const double inset = std::pow(stage.random.Next(), 1.6) * 190;
        // Odd plants go left and even ones right. The share passed on falls from 1 at the edge to
        // about 0.42 at the full inset, so callers can lower their plants towards the middle.
        draw(SPoint{i % 2 ? inset : stage.Width() - inset, stage.Height() + 6}, 1 - inset / 330);
    }
}

void Kelp(SStage& stage, CLayerWords& words) {
    const SColor color = words.Color(0x28b870);
    AtTheSides(stage, 16, [&](SPoint foot, double share) {
        const double height = stage.random.Between(260, 520) * share, phase = stage.random.Between(0, 6);
        CPath blade;
        // Walks up the left edge and down the right: t climbs from 0 to 1 at step 0 and falls
        // back. Both edges share the same sine, so the blade sways as one, while the root term
        // narrows it from 15 either side at the foot to a point.
        for (int step = -30; step <= 30; ++step) {
            const double t = 1 - std::abs(step) / 30.0;
            blade.Line(foot +
                       SPoint{16 * std::sin(t * 9 + phase) + (step < 0 ? -15 : 15) * std::sqrt(1 - t), -height * t});
        }
        const SColor lit = stage.Lit(color.HueShifted(stage.random.Between(-30, 20)));
        stage.canvas.Fill(blade.Close(), Vertical({lit.Lighter(0.2), lit.Darker(0.45)}));
    });
}

void Reeds(SStage& stage, CLayerWords& words) {
    const SColor color = stage.Lit(words.Color(0x4c9434));
    AtTheSides(stage, 44, [&](SPoint foot, double share) {
        const SPoint tip = foot + SPoint{stage.random.Between(-40, 40), -stage.random.Between(120, 270) * share};
        // The control point sits straight above the foot at half the tip's height, so a reed
        // starts upright and leans only higher up.
        const SPoint bend = {foot.x, (foot.y + tip.y) / 2};
        stage.canvas.Fill(
            CPath().Move(foot - SPoint{5, 0}).Quad(bend, tip).Quad(bend + SPoint{6, 0}, foot + SPoint{5, 0}),
            Vertical({color.Lighter(0.2), color.Darker(0.4)}));
        // About one reed in four gets a brown head, running from the tip 0.3 of the way to the
        // bend.
        if (stage.random.Below(4) == 0)
            stage.canvas.Stroke(Polyline({tip, tip + (bend - tip) * 0.3}), stage.Lit(Rgb(0x74401c)), 11);
    });
}

// Stands a far and a near one of the shape at either side.
template <class F>
void InPairs(SStage& stage, double size, F draw) {
    // Ordered far to near, so nearer shapes cover farther ones. The scale follows the depth, from
    // 0.33 of size at 0.04 to the full size at 0.6.
    for (const SPoint& at : {SPoint{0.27, 0.04}, {0.76, 0.1}, {0.93, 0.45}, {0.07, 0.6}})
        draw(SPoint{at.x * stage.Width(), Lerp(stage.horizon, stage.Height(), at.y)}, size * (0.28 + at.y * 1.2));
}

// A clipped hedge from side to side.
void Hedge(SStage& stage, CLayerWords& words) {
    const double y = stage.Level(words), size = stage.Size(words, 0.12);
    const SColor color = stage.Lit(words.Color(0x2c8c3c));
    // Clumps are 1.3 of size wide but only 0.7 apart, so the hedge stays closed. The loop runs one
    // size past the right edge to fill it too.
    for (double x = 0; x < stage.Width() + size; x += size * 0.7) {
        const SPoint centre = {x, y - size * stage.random.Between(0.34, 0.46)};
        DrawGlow(stage.canvas, Around({x, y + 4}, size * 2, size * 0.4), kInk.Alpha(0.35));
        DrawFoliage(stage.canvas, Around(centre, size * 1.3, size), color, SStage::DetailAt(centre));
    }
}

// Shrubs in the two near corners, in flower if they are given a second colour.
void Bushes(SStage& stage, CLayerWords& words) {
    const double size = stage.Size(words, 0.2);
    // The two colours are read in order, leaves first. Without a second one the blossom is clear,
    // and the flowers' gold centres take their opacity from it, yet the random draws are still
    // made.
    const SColor color = stage.Lit(words.Color(0x24803c)), blossom = stage.Lit(words.Color(kClear));
    // x and y are distances from the corner in units of size, mirrored below, and w is the bush's
    // scale. The last bush stands in front of the other two.
    for (const SRect& bush : {SRect{0.05, 0.6, 1.1}, {1.15, 0.02, 0.8}, {0.5, 0.12, 1.1}}) {
        for (double x : {bush.x * size, stage.Width() - bush.x * size}) {
            const SRect box = Around({x, stage.Height() - bush.y * size}, bush.w * size * 1.2, bush.w * size);
            stage.canvas.Soft(Ellipse(box), kInk.Alpha(0.4), 14);
            DrawFoliage(stage.canvas, box, color, SStage::DetailAt(box.Centre()));
            for (int flower = 0; flower < 8; ++flower) {
                const SPoint at = stage.random.Within(box.Scaled(0.7));
                for (int petal = 0; petal < 5; ++petal)
                    stage.canvas.Fill(Circle(at + Polar(petal * 72, 5.5), 4.6), Shaded(blossom));
                stage.canvas.Fill(Circle(at, 3), kGold.Alpha(blossom.a));
            }
        }
    }
}

void Cacti(SStage& stage, CLayerWords& words) {
    const SColor color = stage.Lit(words.Color(0x3ca454));
    const CPath cactus = SvgPath("M0 -6 L0 -92 M0 -34 Q-22 -32 -22 -48 L-22 -64 M0 -46 Q21 -44 21 -60 L21 -76");
    InPairs(stage, stage.Size(words, 0.34), [&](SPoint foot, double height) {
        DrawGlow(stage.canvas, Around(foot, height * 0.8, height * 0.12), kInk.Alpha(0.5));
        const CPath shape = Stood(cactus, foot, height);
        stage.canvas.Stroke(shape, color.Darker(0.35), height * 0.15);
        // The lighter stroke is narrower and shifted right, leaving the dark one as a rim. At a
        // height of 200 the rim is about 7.4 wide on the left and 2.6 on the right.
        stage.canvas.Stroke(shape.Moved(height * 0.012, 0), color, height * 0.1);
        stage.canvas.Stroke(shape.Moved(height * 0.02, 0), color.Lighter(0.2), height * 0.025);
    });
}

void Acacias(SStage& stage, CLayerWords& words) {
    const SColor color = stage.Lit(words.Color(0x44501c));
    const CPath boughs = SvgPath("M0 0 Q2 -30 -4 -45 Q-14 -66 -34 -78 M-2 -40 Q14 -58 32 -76 M-4 -45 Q2 -70 0 -88");
    InPairs(stage, stage.Size(words, 0.44), [&](SPoint foot, double height) {
        // The boughs go first because the three flat crowns have to cover their ends.
        stage.canvas.Stroke(Stood(boughs, foot, height), color.Darker(0.55), height * 0.04);
        for (const SRect& crown : {SRect{-66, -88, 66, 15}, {2, -86, 62, 14}, {-40, -101, 80, 19}})
            DrawFoliage(stage.canvas, Stood(Ellipse(crown), foot, height).Bounds(), color, SStage::DetailAt(foot));
    });
}

} // namespace

std::span<const SLayerPainter> PlantLayers() {
    // Static, since the returned span points into the table after the function has ended. The
    // names are the words that open a layer in the presets.
    static constexpr SLayerPainter kLayers[] = {
        {"trees", Trees}, {"pines", Pines},     {"trunks", Trunks}, {"palms", Palms},
        {"palm", Palm},   {"fronds", Fronds},   {"kelp", Kelp},     {"reeds", Reeds},
        {"cacti", Cacti}, {"acacias", Acacias}, {"hedge", Hedge},   {"bushes", Bushes},
    };
    return kLayers;
}

} // namespace bake
