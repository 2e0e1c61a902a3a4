/*
 * Builds outlines as a list of steps, transforms them and reads them from SVG path data. A step
 * stores just its end and its control points; it begins where the step before it ended, so the
 * order of the steps carries meaning. Quad and Arc are turned into cubic curves, which leaves the
 * code that walks a path with four verbs to handle.
 */
#include "tools/bake/paint/Path.h"

#include "tools/bake/paint/Error.h"

#include <charconv>
#include <string>

namespace bake {

CPath& CPath::Move(SPoint to) {
    m_steps.push_back({kMove, to, to, to});
    return *this;
}

CPath& CPath::Line(SPoint to) {
    // On an empty path a line becomes a move, which lets Arc open a path by itself.
    m_steps.push_back({m_steps.empty() ? kMove : kLine, to, to, to});
    return *this;
}

CPath& CPath::Curve(SPoint control1, SPoint control2, SPoint to) {
    m_steps.push_back({kCurve, to, control1, control2});
    return *this;
}

CPath& CPath::Quad(SPoint control, SPoint to) {
    const SPoint from = m_steps.empty() ? control : m_steps.back().to;
    // Controls two thirds of the way to the quadratic's control give exactly the same curve: from
    // (0,0) over (3,3) to (6,0) they are (2,2) and (4,2).
    return Curve(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

CPath& CPath::Arc(SPoint centre, double radius, double fromDegrees, double toDegrees) {
    // A cubic follows a circle closely up to a quarter turn, so 100 degrees become two pieces of
    // 50. At least one piece is kept, so equal angles do not divide by zero.
    const int pieces = std::max(1, int(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double sweep = (toDegrees - fromDegrees) / pieces;
    // For a quarter turn this is 0.552 of the radius. If the arc runs anticlockwise it is
    // negative, which turns the handles round as well.
    const double handle = radius * 4 / 3 * std::tan(Radians(sweep) / 4);
    Line(centre + Polar(fromDegrees, radius));
    for (int i = 0; i < pieces; ++i) {
        const double start = fromDegrees + sweep * i, end = start + sweep;
        const SPoint to = centre + Polar(end, radius);
        Curve(m_steps.back().to + Polar(start + 90, handle), to - Polar(end + 90, handle), to);
    }
    return *this;
}

CPath& CPath::Close() {
    // The step repeats the last point, not the start of the contour, so code that needs the
    // closing side has to find the start itself.
    if (!m_steps.empty())
        m_steps.push_back({kClose, m_steps.back().to, m_steps.back().to, m_steps.back().to});
    return *this;
}

CPath& CPath::Add(const CPath& other) {
    m_steps.insert(m_steps.end(), other.m_steps.begin(), other.m_steps.end());
    return *this;
}

CPath CPath::Moved(double dx, double dy) const {
    return Mapped([&](SPoint p) { return p + SPoint{dx, dy}; });
}

CPath CPath::Rotated(double degrees, SPoint pivot) const {
    // These are the images of the x and y axes. At 90 degrees they are (0,1) and (-1,0), so a
    // point right of the pivot moves below it.
    const SPoint across = Polar(degrees + 90, 1), down = Polar(degrees + 180, 1);
    return Mapped([&](SPoint p) { return pivot + across * (p.x - pivot.x) + down * (p.y - pivot.y); });
}

CPath CPath::Stretched(SRect box) const {
    const SRect own = Bounds();
    // Keeps a flat path from dividing by zero; its points land on the left or top edge of the box.
    const double width = std::max(own.w, 1e-9), height = std::max(own.h, 1e-9);
    return Mapped([&](SPoint p) { return box.At((p.x - own.x) / width, (p.y - own.y) / height); });
}

// Walks backwards, drawing each step to the end of the one before it and swapping the controls of
// curves. A triangle A, B, C comes out as C, B, A. Every contour is closed, even one that was
// open.
CPath CPath::Reversed() const {
    CPath result;
    bool starting = true;
    for (size_t i = m_steps.size(); i-- > 0;) {
        const SStep& step = m_steps[i];
        if (starting)
            result.Move(step.to);
        starting = step.verb == kMove || i == 0;
        if (starting)
            result.Close();
        else if (step.verb == kCurve)
            result.Curve(step.control2, step.control1, m_steps[i - 1].to);
        else if (step.verb == kLine)
            result.Line(m_steps[i - 1].to);
    }
    return result;
}

SRect CPath::Bounds() const {
    if (m_steps.empty())
        return {};
    SPoint low = m_steps[0].to, high = low, from = low;
    const auto include = [&](SPoint p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    for (const SStep& step : m_steps) {
        // Takes seven points inside the curve instead of its controls, which can lie far outside
        // it. The bounds of a curve are therefore close, not exact.
        for (double t = 0.125; step.verb == kCurve && t < 1; t += 0.125) {
            const double s = 1 - t;
            include(from * (s * s * s) + step.control1 * (3 * s * s * t) + step.control2 * (3 * s * t * t) +
                    step.to * (t * t * t));
        }
        include(from = step.to);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

CPath SvgPath(std::string_view data) {
    const std::string whole(data);
    const auto skipBlanks = [&] { data.remove_prefix(std::min(data.find_first_not_of(" ,\n\t"), data.size())); };
    const auto number = [&] {
        skipBlanks();
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5.
        const auto [end, error] = std::from_chars(data.begin(), data.end(), value);
        if (error != std::errc())
            throw CBakeError("a number is missing in the path \"" + whole + "\"");
        data.remove_prefix(end - data.begin());
        return value;
    };

    CPath path;
    SPoint pen;
    char command = 'M';
    for (skipBlanks(); !data.empty(); skipBlanks()) {
        if (std::isalpha(static_cast<unsigned char>(data[0]))) {
            command = data[0];
            data.remove_prefix(1);
        }
        const SPoint origin = std::islower(command) ? pen : SPoint{};
        // The braces guarantee that x is read before y.
        const auto point = [&] { return origin + SPoint{number(), number()}; };
        switch (std::toupper(command)) {
        case 'M':
            path.Move(pen = point());
            // Further pairs after a move are lines: "M0 0 10 0 l0 5" moves to (0,0), then draws to
            // (10,0) and (10,5).
            command = command == 'M' ? 'L' : 'l';
            break;
        case 'L': path.Line(pen = point()); break;
        case 'H': path.Line(pen = {origin.x + number(), pen.y}); break;
        case 'V': path.Line(pen = {pen.x, origin.y + number()}); break;
        case 'Q': {
            const SPoint control = point();
            path.Quad(control, pen = point());
            break;
        }
        case 'C': {
            const SPoint control1 = point(), control2 = point();
            path.Curve(control1, control2, pen = point());
            break;
        }
        case 'Z':
            path.Close();
            // Numbers without a letter repeat the last command. A close reads none, so repeating
            // it would never use them up; as a move they are consumed.
            command = 'M';
            break;
        default: throw CBakeError(std::string("no command ") + command + " in paths: \"" + whole + "\"");
        }
    }
    return path;
}

} // namespace bake
