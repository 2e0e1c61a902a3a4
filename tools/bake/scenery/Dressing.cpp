// What dresses a place along its edges and leaves the middle free: boulders, coral, vines, gold and lamps.
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Grain.h"
#include "tools/bake/scenery/Stage.h"

namespace bake {
namespace {

// Builds the outline from seven corners on a fan over the foot and an eighth below it, then lays
// one facet from an inner ridge point to each edge. The facets differ in brightness, which gives
// the flat outline its bulk.
void DrawBoulder(SStage& stage, SPoint foot, double height, SColor color) {
    constexpr int kCorners = 7;
    const SPoint ridge = foot + SPoint{stage.random.Between(-0.2, 0.2), -0.55} * height;
    std::vector<SPoint> corners;
    for (int i = 0; i < kCorners; ++i) {
        // The fan goes slightly past level on both sides, from -92 to 92 degrees in steps of about
        // 31. The divisor is a double, so the fraction isn't cut to a whole number.
        const SPoint out = Polar(Lerp(-92, 92, i / (kCorners - 1.0)), height * stage.random.Between(0.8, 1.05));
        corners.push_back(foot + SPoint{out.x * 0.9, out.y});
    }
    corners.push_back(foot + SPoint{0, height * 0.12});
    // The shadow is painted before the clip is set, because it has to spread beyond the outline.
    DrawGlow(stage.canvas, Around(foot, height * 2.8, height * 0.7), kInk.Alpha(0.55));

    const CPath outline = Polygon(corners, height * 0.08);
    const auto scope = stage.canvas.Scope();
    // Needed for the wear below, which is drawn over the whole bounding box of the boulder.
    stage.canvas.Clip(outline);
    stage.canvas.Fill(outline, color);
    for (size_t i = 0; i < corners.size(); ++i) {
        // One value for each corner, so it must have kCorners + 1 entries. Facet i lies between
        // corners i and i + 1, and the last wraps round to corner 0: the facets beside the top are
        // lightest at 0.3, the one under the left side darkest at -0.38.
        constexpr double kLight[] = {-0.3, -0.1, 0.14, 0.3, 0.16, -0.02, -0.2, -0.38};
        stage.canvas.Fill(Polygon({ridge, corners[i], corners[(i + 1) % corners.size()]}),
                          kLight[i] > 0 ? color.Lighter(kLight[i]) : color.Darker(-kLight[i]));
    }
    // The generator comes from the foot's position, so the marks take no numbers from
    // stage.random.
    DrawWear(stage.canvas, outline.Bounds(), color, SStage::DetailAt(foot));
}

// A large boulder with two small ones.
void Rocks(SStage& stage, CLayerWords& words) {
    const SPoint foot = stage.Spot(words, 0.5);
    const double size = stage.Size(words, 0.12);
    const SColor color = stage.Lit(words.Color(0x8c8490));
    DrawBoulder(stage, foot, size, color);
    DrawBoulder(stage, foot + SPoint{0.85, 0.14} * size, size * 0.52, color.Lighter(0.06));
    DrawBoulder(stage, foot + SPoint{-0.75, 0.2} * size, size * 0.34, color.Darker(0.08));
}

// Draws a branch and then two smaller ones from its tip, down to `forks` levels. With 4 that makes
// 1 + 2 + 4 + 8 + 16 = 31 branches for a call. The width follows the length, so the twigs thin out
// by themselves.
void DrawCoralBranch(SStage& stage, SPoint root, double angle, double length, SColor color, int forks) {
    const SPoint tip = root + Polar(angle, length);
    const CPath branch = CPath().Move(root).Quad(root + Polar(angle * 1.5, length / 2), tip);
    const double width = length * 0.3;
    stage.canvas.Stroke(branch, color.Darker(0.2), width);
    for (double side : {-1.0, 1.0}) {
        if (forks == 0)
            break;
        // The turn is at least 16 degrees to either side, so the two twigs always part. Taking 0.8
        // of the parent's angle bends the growth back towards upright.
        const double turn = side * stage.random.Between(16, 38);
        DrawCoralBranch(stage, tip, angle * 0.8 + turn, length * stage.random.Between(0.66, 0.86), color.Lighter(0.08),
                        forks - 1);
    }
    // The highlight waits until the twigs are done, so that it covers the joints where they start.
    stage.canvas.Stroke(branch.Moved(width * 0.12, -width * 0.1), color, width * 0.55);
}

void Coral(SStage& stage, CLayerWords& words) {
    const SPoint foot = stage.Spot(words, 0.5, 1);
    const double size = stage.Size(words, 0.22);
    const SColor color = stage.Lit(words.Color(0xf0507c));
    // The upright stem is the longest and comes last, in front of the two that lean.
    for (double angle : {-38, 38, 0})
        DrawCoralBranch(stage, foot, angle, size * (angle == 0 ? 0.32 : 0.26), color, 4);
}

// They hang from the top, longest at the sides.
void Vines(SStage& stage, CLayerWords& words) {
    const double size = stage.Size(words, 0.5);
    const SColor color = stage.Lit(words.Color(0x389c40));
    const CPath leaf = SvgPath("M0 0 Q-14 4 -9 16 Q-4 24 0 29 Q4 24 9 16 Q14 4 0 0 Z");
    for (double x = 10; x < stage.Width(); x += stage.random.Between(24, 50)) {
        // The fourth power keeps the middle free: the value is 1 at the edges, 0.0625 a quarter of
        // the way in and 0 at the centre, where the 0.08 below still leaves a short vine.
        const double aside = std::pow(std::abs(2 * x / stage.Width() - 1), 4);
        const double length = size * (0.08 + aside) * stage.random.Between(0.45, 1);
        // Adding x to the phase makes neighbouring vines sway differently.
        const auto along = [&](double y) { return SPoint{x + 7 * std::sin(y / 34 + x), y}; };
        for (int step = 0; step * 13 < length; ++step) {
            // The first leaf starts 8 pixels above the top edge, so no vine seems to begin inside
            // the picture. Each stem piece reaches back 13 pixels, to the leaf before it.
            const SPoint at = along(step * 13 - 8);
            const double angle = (step % 2 ? 1 : -1) * stage.random.Between(25, 75);
            stage.canvas.Stroke(Polyline({along(at.y - 13), at}), color.Darker(0.55), 2.5);
            stage.canvas.Fill(leaf.Rotated(angle, {}).Moved(at.x, at.y),
                              Shaded(color.Darker(stage.random.Between(0, 0.45))));
        }
    }
}

// A heap of coins and gems.
void Hoard(SStage& stage, CLayerWords& words) {
    const SPoint foot = stage.Spot(words, 0.5, 1);
    const double size = stage.Size(words, 0.18);
    // Maps the heap's own measure to the stage: across runs from -1 to 1 at the base, up from 0 to
    // 1 at the peak.
    const auto on = [&](double across, double up) { return foot + SPoint{across * 1.7, -up} * size; };
    DrawGlow(stage.canvas, Around(on(0, 0.4), size * 5, size * 3), kGold.Alpha(0.35));
    stage.canvas.Fill(Polygon({on(-1, 0), on(0, 1), on(1, 0)}, 12), kGold.Darker(0.55));
    // Follows the area, so the coins lie equally dense at different sizes: a size of 200 gives
    // 1176.
    const int count = int(size * size / 34);
    for (int i = 0; i < count; ++i) {
        // A triangle widens as it goes down, so the square root spreads the coins evenly, and
        // limiting across to the same value keeps their centres inside. Since down grows with i,
        // the lower coins overlap the upper ones.
        const double down = std::sqrt((i + 0.5) / count), across = stage.random.Between(-down, down);
        const SPoint at = on(across, 1 - down);
        const CPath coin = Ellipse(Around(at, 22, stage.random.Between(9, 17))).Rotated(across * 30, at);
        stage.canvas.Fill(coin.Moved(0, 3), kGold.Darker(0.5));
        stage.canvas.Fill(coin, Shaded(kGold.Darker(stage.random.Between(0, 0.18))));
        // Puts a gem on coins 30, 77, 124 and so on; coins painted later may partly bury it.
        if (i % 47 == 30)
            DrawGem(stage.canvas, at - SPoint{0, 8}, 11, Rgb(0xf03050).HueShifted(i * 2.6));
    }
    DrawSparkles(stage.canvas, Around(on(0, 0.45), size * 2, size), 6, 12, kWhite, stage.NewSeed());
}

// Strings of small lamps, in `n` swags.
void Lamps(SStage& stage, CLayerWords& words) {
    const double top = words.Number("y", 0.02) * stage.Height(), swag = stage.Width() / words.Number("n", 3);
    const SColor color = words.Color(0xffd060);
    const auto cord = [&](double x) { return SPoint{x, top + 54 * std::abs(std::sin(x / swag * kPi))}; };
    CPath line;
    for (double x = 0; x <= stage.Width(); x += 4)
        line.Line(cord(x));
    stage.canvas.Stroke(line, kInk.Alpha(0.7), 2);
    // Eight lamps to a swag, starting half a gap in, so none hangs on the point where two swags
    // meet. Three swags carry 24 lamps.
    for (double x = swag / 16; x < stage.Width(); x += swag / 8) {
        const SPoint at = cord(x) + SPoint{0, 10};
        DrawGlow(stage.canvas, Around(at, 70), color.Alpha(0.6));
        stage.canvas.Fill(Ellipse(Around(at, 13, 17)), Radial({kWhite, color.Lighter(0.4), color}));
    }
}

} // namespace

std::span<const SLayerPainter> DressingLayers() {
    static constexpr SLayerPainter kLayers[] = {
        {"rocks", Rocks}, {"coral", Coral}, {"vines", Vines}, {"hoard", Hoard}, {"lamps", Lamps},
    };
    return kLayers;
}

} // namespace bake
