/*
 * Scatters many small, randomly varied shapes over an area so that it reads as foliage, grass,
 * sand, worn stone, rough rock or planks. The functions take their generator by value, so a call
 * leaves the caller's generator where it was, and the same generator and arguments give the same
 * marks. Grass and grit share one helper that sets the spacing, the order and the scale of marks
 * on receding ground. Worn stone and planks are clipped to their rectangle; the other marks may
 * cross the edge of their area, and a caller who minds that has to set a clip first.
 */
#include "tools/bake/scenery/Grain.h"

#include "tools/bake/paint/House.h"

namespace bake {
namespace {

// Calls `draw` with spots from far to near, and how large things are there.
template <class F>
void IntoTheDistance(SRect ground, double areaOfEach, CRandom& random, F draw) {
    const int count = int(ground.w * ground.h / areaOfEach);
    for (int i = 0; i < count; ++i) {
        // The power crowds the marks towards the far edge: halfway through the count, near is only
        // about 0.33. It rises with i, so nearer marks cover farther ones.
        const double near = std::pow((i + 0.5) / count, 1.6);
        draw(ground.At(random.Next(), near), Lerp(0.2, 1, near));
    }
}

SColor Varied(SColor color, double amount, CRandom& random) {
    const double step = random.Between(-amount, amount);
    // Darkening is 1.4 times as strong as lightening: a step of -0.24 darkens by about 0.34.
    return step > 0 ? color.Lighter(step) : color.Darker(-step * 1.4);
}

} // namespace

void DrawFoliage(CCanvas& canvas, SRect box, SColor color, CRandom random) {
    canvas.Fill(Ellipse(box.Scaled(0.94)), Vertical({color.Darker(0.1), color.Darker(0.42)}));
    const double length = std::clamp(box.Shorter() * 0.2, 4.0, 24.0);
    // Dark colours are moved only part of the way to the sunlit tone, so night foliage gets no
    // bright leaves. From a luma of about 0.42 the full tone is used.
    const SColor sunlit = color.Mix(color.HueShifted(-22).Lighter(0.4), std::min(1.0, color.Luma() * 2.4));
    // Enough leaves to cover the box about three times over: a box of 100 by 100 has leaves of
    // length 20 and gets 75.
    for (int leaves = int(box.w * box.h / (length * length) * 3); leaves > 0; --leaves) {
        const double angle = random.Between(0, 360);
        // The square root spreads the leaves evenly over the disc instead of bunching them in the
        // middle, and 0.47 keeps their centres inside the box.
        const SPoint out = Polar(angle, std::sqrt(random.Next()) * 0.47);
        const SPoint at = box.At(0.5 + out.x, 0.5 + out.y);
        const double light = std::clamp(0.45 - out.y * 1.1 + out.x * 0.3 + random.Between(-0.2, 0.2), 0.0, 1.0);
        // Both branches give the plain colour at a light of 0.5, so the tones pass into each other
        // without a jump.
        const SColor tone = light < 0.5 ? color.Darker((0.5 - light) * 0.7) : color.Mix(sunlit, light * 2 - 1);
        const SPoint tip = Polar(angle + random.Between(-40, 40), length * 0.62), side = {tip.y * 0.9, -tip.x * 0.9};
        canvas.Fill(CPath().Move(at - tip).Quad(at + side, at + tip).Quad(at - side, at - tip), tone);
    }
}

void DrawGrass(CCanvas& canvas, SRect ground, SColor color, CRandom random) {
    IntoTheDistance(ground, 150, random, [&](SPoint foot, double scale) {
        const SColor tone = Varied(color.HueShifted(random.Between(-14, 8)), 0.24, random).Alpha(0.25 + 0.35 * scale);
        // All three blades go into one path and are filled at once, so the translucent colour does
        // not add up where they cross.
        CPath blades;
        for (double lean : {-7.0, 0.0, 7.0}) {
            const SPoint tip = foot + SPoint{lean + random.Between(-4, 4), -random.Between(9, 21)} * scale;
            const SPoint root = foot + SPoint{lean * 0.4 * scale, 0}, half = {1.8 * scale, 0};
            blades.Move(root - half).Quad({root.x - half.x, (root.y + tip.y) / 2}, tip).Line(root + half).Close();
        }
        canvas.Fill(blades, tone);
    });
}

void DrawGrit(CCanvas& canvas, SRect ground, SColor color, CRandom random) {
    IntoTheDistance(ground, 3600, random, [&](SPoint at, double scale) {
        const SPoint half = {random.Between(30, 100) * scale, 0};
        const SPoint crest = at + SPoint{random.Between(-20, 20), -random.Between(4, 14)} * scale;
        const CPath ripple =
            CPath().Move(at - half).Quad(crest, at + half).Quad(crest + SPoint{0, 7 * scale}, at - half);
        canvas.Fill(ripple, color.Lighter(0.5).Alpha(0.26));
        canvas.Fill(ripple.Moved(0, 3.5 * scale), color.Darker(0.45).Alpha(0.2));
    });
    IntoTheDistance(ground, 300, random, [&](SPoint at, double scale) {
        const double size = random.Between(2, 6) * scale;
        canvas.Fill(Ellipse(Around(at, size, size * 0.6)), Varied(color, 0.4, random).Alpha(0.55));
    });
}

void DrawWear(CCanvas& canvas, SRect stone, SColor color, CRandom random) {
    const auto scope = canvas.Scope();
    // The stains are as tall as the stone itself and would otherwise spill over its edges.
    canvas.Clip(Rectangle(stone));
    for (int stain = 0; stain < 3; ++stain) {
        const SPoint at = random.Within(stone);
        DrawGlow(canvas, Around(at, stone.w * 0.8, stone.h), Varied(color, 0.4, random).Alpha(0.4));
    }
    for (int pit = 0; pit < 14; ++pit) {
        const SPoint at = random.Within(stone);
        const double radius = random.Between(0.6, 2);
        canvas.Fill(Circle(at, radius), Varied(color, 0.45, random).Alpha(0.45));
    }
    // Five stones in six stop here. The others get a crack that wanders from the top edge down 4 *
    // 0.17 = 0.68 of the height.
    if (random.Below(6) > 0)
        return;
    std::vector<SPoint> crack = {stone.At(random.Between(0.2, 0.8), 0)};
    for (int step = 0; step < 4; ++step)
        crack.push_back(crack.back() + SPoint{random.Between(-9, 9), stone.h * 0.17});
    canvas.Stroke(Polyline(crack), color.Darker(0.6).Alpha(0.6), 1.4);
}

void DrawFacets(CCanvas& canvas, SRect rock, SColor color, CRandom random) {
    for (int facets = int(rock.w * rock.h / 1800); facets > 0; --facets) {
        const SPoint centre = random.Within(rock);
        std::vector<SPoint> corners;
        // The angle only grows and stays below 360, so the corners go once round the centre and
        // the outline does not cross itself.
        for (double angle = random.Between(0, 60); angle < 360; angle += random.Between(55, 100)) {
            const SPoint out = Polar(angle, random.Between(20, 44));
            corners.push_back(centre + SPoint{out.x * 0.7, out.y * 1.3});
        }
        canvas.Fill(Polygon(corners), Vertical({color.Lighter(0.16).Alpha(0.4), color.Darker(0.4).Alpha(0.4)}));
    }
}

void DrawWoodGrain(CCanvas& canvas, SRect plank, SColor color, CRandom random) {
    const auto scope = canvas.Scope();
    canvas.Clip(Rectangle(plank));
    for (double y = plank.y + 3; y < plank.Bottom(); y += random.Between(3, 8)) {
        const uint64_t seed = random.Below(1000);
        CPath line;
        // Runs one step past the right edge, so that the last piece of the line reaches it; the
        // clip removes the excess.
        for (double x = plank.x; x < plank.Right() + 16; x += 16)
            line.Line({x, y + 3 * Noise(seed, x / 110)});
        canvas.Stroke(line, Varied(color, 0.35, random).Alpha(0.4), 1.3);
    }
    const SPoint knot = random.Within(plank.Inset(40, 12));
    for (double size : {8.0, 20.0, 34.0})
        canvas.Stroke(Ellipse(Around(knot, size, size * 0.4)), color.Darker(0.5).Alpha(0.35), 1.6);
    for (double end : {plank.x + 12, plank.Right() - 12})
        for (double height : {0.28, 0.72})
            canvas.Fill(Circle({end, plank.At(0, height).y}, 2.4), color.Darker(0.7));
}

} // namespace bake
