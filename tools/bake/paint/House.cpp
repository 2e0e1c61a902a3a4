/*
 * Paints the parts of the house style straight onto a canvas, each as a stack of layers from back
 * to front. The panel painters take nested outlines from SPanelStyle::Outline and finish with the
 * rim, which hides the edge of the body. The lights are built from DrawGlow and DrawSparkle, and
 * those that move depend only on their arguments, so a frame can be painted again or out of order.
 */
#include "tools/bake/paint/House.h"

#include "tools/bake/paint/Noise.h"

namespace bake {
namespace {

// Columns start left of the box, at an offset that makes the pattern symmetric about its middle:
// in a box 100 wide they begin at -22, 14, 50 and 86. The outer diamonds overhang the box, so the
// caller has to clip.
void DrawLattice(CCanvas& canvas, SRect box) {
    constexpr double kPitch = 36;
    CPath diamonds;
    for (double y = box.y; y < box.Bottom(); y += kPitch * 1.4)
        for (double x = box.x + std::fmod(box.w / 2, kPitch) - kPitch; x < box.Right(); x += kPitch)
            diamonds.Add(NamedShape("diamond", {x, y, kPitch, kPitch * 1.4}, 0));
    canvas.Fill(diamonds, kWhite.Alpha(0.028));
}

// Replaces each curve by 16 straight pieces. The result is one unbroken run: a move is joined on
// like a line, and a close returns to the first point of the whole path, so measure one contour at
// a time.
std::vector<SPoint> Flattened(const CPath& path) {
    std::vector<SPoint> points;
    for (const CPath::SStep& step : path.Steps()) {
        const SPoint from = points.empty() ? step.to : points.back();
        for (double t = 0.0625; step.verb == CPath::kCurve && t < 1; t += 0.0625) {
            const double s = 1 - t;
            points.push_back(from * (s * s * s) + step.control1 * (3 * s * s * t) + step.control2 * (3 * s * t * t) +
                             step.to * (t * t * t));
        }
        points.push_back(step.verb == CPath::kClose ? points.front() : step.to);
    }
    return points;
}

} // namespace

CPath SPanelStyle::Outline(SRect box, double inset) const {
    // The corner radius shrinks with the inset to keep the corners concentric: 14 at an inset of 3
    // gives 11. It stops at 2, or at the style's own radius if that is smaller, so square corners
    // stay square.
    return NamedShape(shape, box.Inset(inset), std::max(radius - inset, std::min(radius, 2.0)));
}

void DrawRim(CCanvas& canvas, SRect box, const SPanelStyle& style) {
    if (style.rimWidth <= 0)
        return;
    const CPath outer = style.Outline(box, 0.5), inner = style.Outline(box, style.rimWidth + 0.5);
    // The reversed inner outline cancels the winding of the outer one, which leaves the middle of
    // the ring unfilled.
    const CPath ring = CPath(outer).Add(inner.Reversed());
    // Stroked before the fill, which then covers the half of the line that lies on the ring and
    // leaves a thin dark edge on both sides.
    canvas.Stroke(ring, style.rim.Darker(0.78), 1.4);
    canvas.Fill(ring, Metal(style.rim));
    if (style.rimWidth >= 4)
        canvas.Bevel(ring, style.rimWidth * 0.45);
}

void DrawPanel(CCanvas& canvas, SRect box, const SPanelStyle& style) {
    // The body ends under the middle of the rim, so no gap can show between the two.
    const CPath body = style.Outline(box, style.rimWidth / 2);
    canvas.Fill(body, Vertical({style.color.Lighter(0.1), style.color.Darker(0.2), style.color.Darker(0.55)}));
    canvas.Bevel(style.Outline(box, style.rimWidth), 3, 0.45);
    DrawRim(canvas, box, style);
}

void DrawWindow(CCanvas& canvas, SRect box, const SPanelStyle& style) {
    const CPath body = style.Outline(box, style.rimWidth / 2);
    const SColor color = style.color;
    canvas.Fill(body, Radial({color.Lighter(0.12), color.Darker(0.12), color.Darker(0.6)}, {0.5, 0.3}, 0.85));
    {
        // Confines the clip to the lattice; the shadow and rim below must not be cut by it.
        const auto scope = canvas.Scope();
        canvas.Clip(body);
        DrawLattice(canvas, box);
    }
    canvas.InnerShadow(body, kBlack.Alpha(0.7 * color.a), style.rimWidth + 12, {0, 3});
    canvas.Stroke(style.Outline(box, style.rimWidth + 6), style.rim.Alpha(0.4), 1.2);
    DrawRim(canvas, box, style);
}

void DrawWell(CCanvas& canvas, SRect box, const SPanelStyle& style) {
    // A stroke is centred on its path, so half the rim's width of inset keeps the whole rim within
    // the box.
    const CPath body = style.Outline(box, style.rimWidth / 2);
    canvas.Fill(body, Vertical({style.color.Darker(0.4), style.color, style.color.Lighter(0.07)}));
    canvas.InnerShadow(body, kBlack.Alpha(0.7), 5, {0, 2});
    if (style.rimWidth > 0)
        canvas.Stroke(body, Vertical({style.rim.Darker(0.45), style.rim.Darker(0.2), style.rim.Lighter(0.2)}),
                      style.rimWidth);
}

void DrawKey(CCanvas& canvas, SRect box, const SPanelStyle& style, bool pressed) {
    const SColor color = pressed ? style.color.Darker(0.25) : style.color;
    const CPath body = style.Outline(box, style.rimWidth);
    canvas.Fill(body, pressed ? Vertical({color.Darker(0.3), color, color.Lighter(0.1)})
                              : Vertical({color.Lighter(0.25), color, color.Darker(0.32)}));
    {
        const auto scope = canvas.Scope();
        canvas.Clip(body);
        // This glow runs from 62% to 142% of the key's height, so the clip leaves just its upper
        // part, as light along the bottom edge.
        DrawGlow(canvas, box.Part(0.05, 0.62, 0.9, 0.8), color.Lighter(0.45).Alpha(0.65));
        if (pressed) {
            canvas.InnerShadow(body, kBlack.Alpha(0.7), 6, {0, 3});
        } else {
            canvas.Bevel(body, 3, 0.6);
            // Narrows the clip further, to a wide ellipse. On a key 100 high the gloss ends at 50
            // in the middle and at about 43 at the sides.
            canvas.Clip(Ellipse(box.Part(-0.6, -0.7, 2.2, 1.2)));
            canvas.Fill(style.Outline(box, style.rimWidth + 2.5),
                        Vertical({{0, kWhite.Alpha(0.5)}, {0.5, kWhite.Alpha(0.1)}}));
        }
    }
    DrawRim(canvas, box, style);
}

void DrawGlow(CCanvas& canvas, SRect box, SColor color) {
    canvas.Fill(Ellipse(box), Radial({color, color.Alpha(0.78), color.Alpha(0.42), color.Alpha(0.12), color.Alpha(0)}));
}

void DrawRays(CCanvas& canvas, SRect box, SColor color, int count, double angle) {
    CPath beams;
    // Beams are laid out in a unit square and mapped to the box afterwards. Each fills half of its
    // share of the circle: with 14 beams, about 12.9 of 25.7 degrees.
    for (int i = 0; i < count; ++i)
        beams.Add(Wedge({0.5, 0.5}, 0.5, angle + (i - 0.25) * 360 / count, angle + (i + 0.25) * 360 / count));
    // Bounds counts the ends of moves, so these two stretch it to the full unit square without
    // painting anything.
    beams.Move({0, 0}).Move({1, 1}); // centres the gradient, whatever the angle
    canvas.Fill(beams.Mapped([&](SPoint p) { return box.At(p.x, p.y); }),
                Radial({color, color.Alpha(0.6), color.Alpha(0)}));
}

void DrawSparkle(CCanvas& canvas, SPoint centre, double radius, SColor color) {
    // Callers let the radius sink towards zero as a sparkle fades; below half a pixel it is
    // skipped.
    if (radius < 0.5)
        return;
    DrawGlow(canvas, Around(centre, radius * 1.4), color.Alpha(0.6));
    CPath star;
    star.Move(centre + Polar(0, radius));
    for (int i = 1; i <= 4; ++i)
        star.Quad(centre + Polar(i * 90 - 45, radius * 0.1), centre + Polar(i * 90, radius));
    canvas.Fill(star.Close(), color.Lighter(0.7));
}

void DrawSparkles(CCanvas& canvas, SRect box, int count, double radius, SColor color, uint64_t seed, double phase) {
    CRandom random(seed);
    for (int i = 0; i < count; ++i) {
        const SPoint centre = random.Within(box.Inset(radius));
        // Swings between 0.1 and 1. The phase is added outside the generator, so each sparkle
        // keeps its place and its own offset from frame to frame, and a whole phase brings it back
        // to where it began.
        const double twinkle = 0.55 + 0.45 * std::sin(2 * kPi * (random.Next() + phase));
        DrawSparkle(canvas, centre, radius * twinkle * random.Between(0.6, 1), color);
    }
}

void DrawBulbs(CCanvas& canvas, const CPath& along, double spacing, double radius, SColor color, double phase) {
    // Every third lamp is dim. At phase 0 these are lamps 0, 3 and 6; from a third on the count
    // starts at 1 and they are 2, 5 and 8, so the dim lamps step back along the path. Phase 1
    // matches phase 0.
    int index = int(phase * 3);
    for (SPoint centre : PointsAlong(along, spacing)) {
        const bool bright = index++ % 3 != 0;
        DrawGlow(canvas, Around(centre, radius * 5), color.Alpha(bright ? 0.65 : 0.2));
        canvas.Fill(Circle(centre, radius + 0.8), color.Darker(0.6));
        canvas.Fill(Circle(centre, radius),
                    Radial({kWhite, color.Lighter(bright ? 0.7 : 0.1), color}, {0.45, 0.4}, 0.6));
    }
}

void DrawShine(CCanvas& canvas, SRect box, double phase, double strength) {
    if (phase <= 0 || phase >= 1)
        return;
    const double middle = Lerp(-0.2, 1.2, phase);
    const auto scope = canvas.Scope();
    // Atop keeps the gleam on what is already painted and off the clear parts of the canvas.
    canvas.Blend(CCanvas::kAtop);
    canvas.Fill(Rectangle(box), SBrush(SBrush::kLinear, {kWhite.Alpha(0), kWhite.Alpha(strength), kWhite.Alpha(0)},
                                       {middle - 0.16, middle - 0.1}, {middle + 0.16, middle + 0.1}));
}

void DrawGem(CCanvas& canvas, SPoint centre, double radius, SColor color) {
    canvas.Fill(Circle(centre, radius + 0.8), kGold.Darker(0.75));
    canvas.Fill(Circle(centre, radius), Metal());
    canvas.Fill(Circle(centre, radius * 0.72),
                Radial({color.Lighter(0.5), color, color.Darker(0.6)}, {0.55, 0.7}, 0.7));
    canvas.Fill(Ellipse(Around(centre - SPoint{0.18, 0.32} * radius, radius * 0.55, radius * 0.36)), kWhite.Alpha(0.8));
}

void DrawCoin(CCanvas& canvas, SRect box, SColor metal) {
    const CPath edge = Ellipse(box.Scaled(0.96)), face = Ellipse(box.Scaled(0.74));
    const CPath star = NamedShape("star", box.Scaled(0.52).Moved(0, -box.h * 0.02), 0);
    const double unit = std::max(1.0, box.Shorter() * 0.035);
    canvas.Fill(Ellipse(box), metal.Darker(0.55));
    canvas.Fill(edge, Diagonal({metal.Lighter(0.65), metal, metal.Darker(0.25)}));
    canvas.Bevel(edge, unit);
    // Runs from dark to light, against the gradient of the edge, and with the negative bevel makes
    // the face look sunk.
    canvas.Fill(face, Diagonal({metal.Darker(0.22), metal.Darker(0.08), metal.Lighter(0.2)}));
    canvas.Bevel(face, unit, -0.8);
    canvas.Soft(star.Moved(0, unit * 0.7), metal.Darker(0.6), unit);
    canvas.Fill(star, Diagonal({metal.Lighter(0.75), metal.Lighter(0.15)}));
    canvas.Bevel(star, unit, 0.6);
}

std::vector<SPoint> PointsAlong(const CPath& path, double spacing) {
    const std::vector<SPoint> corners = Flattened(path);
    const auto side = [&](size_t i) {
        return std::hypot(corners[i].x - corners[i - 1].x, corners[i].y - corners[i - 1].y);
    };
    double length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += side(i);
    // Rounds to a whole number of steps, at least one: a length of 100 at a spacing of 30 gives 3
    // steps of 33.3.
    const double step = length / std::max(1.0, std::round(length / spacing));

    std::vector<SPoint> points;
    // Starting half a step in makes the gap across the start of a closed outline equal to the
    // others.
    double ahead = step / 2;
    // `ahead` is the distance from corner i - 1 to the next point, and what is left of it carries
    // over to the next side. It never falls below zero, so a side of no length is passed over
    // before anything is divided by it.
    for (size_t i = 1; i < corners.size(); ahead -= side(i++))
        for (; ahead < side(i); ahead += step)
            points.push_back(corners[i - 1] + (corners[i] - corners[i - 1]) * (ahead / side(i)));
    return points;
}

} // namespace bake
