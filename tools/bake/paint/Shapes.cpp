// The stock shapes that Path.h declares.
#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/Path.h"

#include <string>

namespace bake {
namespace {

// Each outline is drawn in a box of about 100 by 100, and NamedShape stretches it to its target,
// so only the proportions count. Control points may lie outside: the barrel's top runs from y 5 to
// y 5 with its control at -5, and so just touches 0 at its middle.
constexpr std::pair<std::string_view, std::string_view> kDrawnShapes[] = {
    {"shield", "M50 0 C62 6 80 8 96 6 Q100 6 100 11 V52 C100 80 72 94 50 100 C28 94 0 80 0 52 V11 Q0 6 4 6 "
               "C20 8 38 6 50 0 Z"},
    {"arch", "M0 42 C0 14 24 0 50 0 C76 0 100 14 100 42 V93 Q100 100 93 100 H7 Q0 100 0 93 Z"},
    {"barrel", "M12 5 Q50 -5 88 5 Q94 6 95 12 Q105 50 95 88 Q94 94 88 95 Q50 105 12 95 Q6 94 5 88 Q-5 50 5 12 "
               "Q6 6 12 5 Z"},
    {"heart", "M50 24 C56 6 68 0 77 0 C92 0 100 13 100 28 C100 55 68 74 50 100 C32 74 0 55 0 28 C0 13 8 0 23 0 "
              "C32 0 44 6 50 24 Z"},
    {"spade", "M50 0 C66 24 100 38 100 62 C100 84 68 90 55 72 Q56 92 68 100 H32 Q44 92 45 72 C32 90 0 84 0 62 "
              "C0 38 34 24 50 0 Z"},
    {"club", "M50 0 C74 0 80 26 64 41 C84 30 100 44 100 60 C100 86 66 90 54 68 Q55 92 68 100 H32 Q45 92 46 68 "
             "C34 90 0 86 0 60 C0 44 16 30 36 41 C20 26 26 0 50 0 Z"},
    {"check", "M0 56 L16 39 L37 61 L84 0 L100 16 L38 100 Z"},
    {"cross", "M18 0 L50 32 L82 0 L100 18 L68 50 L100 82 L82 100 L50 68 L18 100 L0 82 L32 50 L0 18 Z"},
    {"plus", "M36 0 H64 V36 H100 V64 H64 V100 H36 V64 H0 V36 H36 Z"},
    {"bolt", "M45 0 H90 L62 38 H100 L18 100 L40 54 H0 Z"},
};

// The arcs are centred on the corners themselves and run backwards, from 180 down to 90 at the top
// left, so they bite into the box where RoundRect's bulge out. The straight sides come from
// joining one arc to the next.
CPath Ticket(SRect box, double notch) {
    CPath path;
    path.Arc(box.At(0, 0), notch, 180, 90).Arc(box.At(1, 0), notch, 270, 180);
    return path.Arc(box.At(1, 1), notch, 360, 270).Arc(box.At(0, 1), notch, 90, 0).Close();
}

// The cut is the same across and down, so the corners slant at 45 degrees even in a long box: 200
// by 50 gives a cut of 10 both ways.
CPath Octagon(SRect box, double rounding) {
    const double cut = box.Shorter() * 0.2, left = box.x, top = box.y, right = box.Right(), bottom = box.Bottom();
    return Polygon({{left + cut, top},
                    {right - cut, top},
                    {right, top + cut},
                    {right, bottom - cut},
                    {right - cut, bottom},
                    {left + cut, bottom},
                    {left, bottom - cut},
                    {left, top + cut}},
                   rounding);
}

// A band with pointed ends (positive `point`) or swallow tails (negative).
CPath Band(SRect box, double point, double rounding) {
    // One of the two offsets is zero. With `point` 20 the four corners move in by 20 and the tips
    // stay on the box's edges; with -30 the corners stay and the middles of the ends move in by
    // 30.
    const SPoint corner{std::max(point, 0.0), 0}, tip{std::max(-point, 0.0), 0};
    return Polygon({box.At(0, 0) + corner, box.At(1, 0) - corner, box.At(1, 0.5) - tip, box.At(1, 1) - corner,
                    box.At(0, 1) + corner, box.At(0, 0.5) + tip},
                   rounding);
}

} // namespace

CPath Rectangle(SRect box) {
    return Polygon({box.At(0, 0), box.At(1, 0), box.At(1, 1), box.At(0, 1)});
}

CPath RoundRect(SRect box, double radius) {
    // The limit keeps opposite arcs from overlapping, and NamedShape's "pill" counts on it: it
    // passes the whole shorter side and gets half of it, which makes the ends full half circles.
    radius = std::min(radius, box.Shorter() / 2);
    if (radius <= 0)
        return Rectangle(box);
    // The corners of the inset box are the centres of the arcs. They are taken clockwise from the
    // top left, each turning a quarter.
    const SRect centres = box.Inset(radius);
    CPath path;
    path.Arc(centres.At(0, 0), radius, 270, 360).Arc(centres.At(1, 0), radius, 0, 90);
    return path.Arc(centres.At(1, 1), radius, 90, 180).Arc(centres.At(0, 1), radius, 180, 270).Close();
}

CPath Ellipse(SRect box) {
    // The circle exactly fills the unit square, so its points serve as fractions of the box, which
    // At turns into positions.
    return Circle({0.5, 0.5}, 0.5).Mapped([&](SPoint p) { return box.At(p.x, p.y); });
}

CPath Circle(SPoint centre, double radius) {
    return CPath().Arc(centre, radius, 0, 360).Close();
}

// With rounding, a corner becomes a curve that leaves one side early, bends toward the corner as
// its control point and joins the next side. Without it the corners are joined directly.
CPath Polygon(const std::vector<SPoint>& corners, double rounding) {
    if (rounding <= 0)
        return Polyline(corners).Close();
    CPath path;
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const auto toward = [&](size_t neighbour) {
            const SPoint side = corners[neighbour % count] - corners[i];
            // No cut goes beyond the middle of a side, so that neighbouring curves meet but don't
            // cross: on a side of 10, a rounding of 8 is cut to 5. The tiny minimum avoids
            // dividing by zero when two corners coincide, and the point is then the corner itself.
            return corners[i] + side * std::min(0.5, rounding / std::max(std::hypot(side.x, side.y), 1e-9));
        };
        // Adding `count - 1` gives the previous corner without going below zero in unsigned
        // arithmetic. The first Line of the path acts as its move.
        path.Line(toward(i + count - 1)).Quad(corners[i], toward(i + 1));
    }
    return path.Close();
}

CPath Polyline(const std::vector<SPoint>& points) {
    CPath path;
    for (SPoint point : points)
        path.Line(point);
    return path;
}

CPath Star(SPoint centre, double radius, int points, double innerShare, double rounding) {
    std::vector<SPoint> corners;
    corners.reserve(std::max(points, 0) * 2);
    // Even corners are the outer tips and odd ones the inner notches, half a step apart: 5 points
    // make 10 corners, 36 degrees from each other. With no points the loop doesn't run, so nothing
    // is divided by zero.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(centre + Polar(i * 180.0 / points, i % 2 ? radius * innerShare : radius));
    return Polygon(corners, rounding);
}

CPath Wedge(SPoint centre, double radius, double fromDegrees, double toDegrees) {
    return CPath().Move(centre).Arc(centre, radius, fromDegrees, toDegrees).Close();
}

CPath NamedShape(std::string_view name, SRect box, double radius) {
    // Rounding follows the caller's radius, but only up to 7% of the shorter side, so that small
    // shapes keep their corners: a radius of 20 in a box of 100 by 200 gives 7.
    const double soft = std::min(radius, box.Shorter() * 0.07);
    // Rounding trims the tips, which leaves the outline smaller than the box, so it is stretched
    // back to the edges. The stars below are stretched too, which is why they can be built around
    // the origin with a radius of 100.
    const auto triangle = [&](SPoint a, SPoint b, SPoint c) { return Polygon({a, b, c}, soft * 2).Stretched(box); };
    if (name == "round")
        return RoundRect(box, radius);
    if (name == "rect")
        return Rectangle(box);
    if (name == "pill")
        return RoundRect(box, box.Shorter());
    if (name == "ellipse")
        return Ellipse(box);
    if (name == "octagon")
        return Octagon(box, soft / 2);
    if (name == "hexagon")
        return Band(box, box.Shorter() * 0.2, soft);
    if (name == "ribbon")
        return Band(box, -box.Shorter() * 0.3, 0);
    if (name == "ticket")
        return Ticket(box, box.Shorter() * 0.13);
    if (name == "diamond")
        return Polygon({box.At(0.5, 0), box.At(1, 0.5), box.At(0.5, 1), box.At(0, 0.5)}, soft);
    if (name == "seal")
        return Star({}, 100, 16, 0.86, 12).Stretched(box);
    if (name == "burst")
        return Star({}, 100, 14, 0.74).Stretched(box);
    if (name == "star")
        return Star({}, 100, 5, 0.5, 8).Stretched(box);
    // The bar runs from 0.36 to 0.64 of the height, the same as the level bar of "plus", so that
    // the two match as a pair.
    if (name == "minus")
        return Rectangle(box.Part(0, 0.36, 1, 0.28));
    if (name == "left")
        return triangle(box.At(0, 0.5), box.At(1, 0), box.At(1, 1));
    if (name == "right")
        return triangle(box.At(0, 0), box.At(1, 0.5), box.At(0, 1));
    if (name == "up")
        return triangle(box.At(0.5, 0), box.At(1, 1), box.At(0, 1));
    if (name == "down")
        return triangle(box.At(0, 0), box.At(1, 0), box.At(0.5, 1));
    // The drawn shapes come last, after the names that are computed. A name found in neither place
    // is an error, so a misspelling can't pass as some default shape.
    for (const auto& [known, data] : kDrawnShapes)
        if (known == name)
            return SvgPath(data).Stretched(box);
    throw CBakeError("no shape is called \"" + std::string(name) + "\"");
}

} // namespace bake
