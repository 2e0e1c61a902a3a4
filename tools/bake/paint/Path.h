// Outlines as plain values, and the stock shapes.
#pragma once

#include "tools/bake/paint/Geometry.h"

#include <string_view>
#include <vector>

namespace bake {

class CPath {
public:
    enum eVerb { kMove, kLine, kCurve, kClose };
    struct SStep {
        eVerb verb;
        SPoint to, control1, control2;
    };

    CPath& Move(SPoint to);
    CPath& Line(SPoint to); // the first point of a path is a move
    CPath& Curve(SPoint control1, SPoint control2, SPoint to);
    CPath& Quad(SPoint control, SPoint to);
    CPath& Arc(SPoint centre, double radius, double fromDegrees, double toDegrees); // 0 is straight up
    CPath& Close();
    CPath& Add(const CPath& other);

    // The same outline with every point put through `move`.
    template <class F>
    CPath Mapped(F move) const {
        CPath result = *this;
        for (SStep& step : result.m_steps)
            step = {step.verb, move(step.to), move(step.control1), move(step.control2)};
        return result;
    }
    CPath Moved(double dx, double dy) const;
    CPath Rotated(double degrees, SPoint pivot) const;
    CPath Stretched(SRect box) const; // so that its bounds are the box
    CPath Reversed() const;           // added to a shape around it, this cuts a hole

    SRect Bounds() const;
    const std::vector<SStep>& Steps() const { return m_steps; }

private:
    std::vector<SStep> m_steps;
};

CPath Rectangle(SRect box);
CPath RoundRect(SRect box, double radius);
CPath Ellipse(SRect box);
CPath Circle(SPoint centre, double radius);
CPath Polygon(const std::vector<SPoint>& corners, double rounding = 0);
CPath Polyline(const std::vector<SPoint>& points);
CPath Star(SPoint centre, double radius, int points = 5, double innerShare = 0.45, double rounding = 0);
CPath Wedge(SPoint centre, double radius, double fromDegrees, double toDegrees);
// The M, L, H, V, C, Q and Z commands of SVG path data, absolute or relative.
CPath SvgPath(std::string_view data);
// A stock shape that fills the box: round, rect, pill, ellipse, octagon, hexagon, diamond, shield, arch, ticket, seal,
// barrel, star, burst, heart, spade, club, ribbon, left, right, up, down, check, cross, plus, minus or bolt.
CPath NamedShape(std::string_view name, SRect box, double radius);

} // namespace bake
