// Draws coloured lines and points in its own space, for laying out touch areas and reels.
#pragma once

#include "platform/engine/Node.h"

#include <vector>

// Both ends are in the space of the node that draws them.
struct sJovDebugLine {
    engine::Vec2 from;
    engine::Vec2 to;
    engine::Tint colour;
};

struct sJovDebugPoint {
    engine::Vec2 point;
    engine::Tint colour;
};

// Shapes stay in the lists and are drawn again on each draw until they are cleared, so a caller
// whose shapes move must clear before appending.
class CJovDebugDraw : public engine::Node {
public:
    static CJovDebugDraw* create() { return engine::make<CJovDebugDraw>(); }

    void appendLine(engine::Vec2 from, engine::Vec2 to, engine::Tint colour) { m_lines.push_back({from, to, colour}); }
    void appendPoint(engine::Vec2 point, engine::Tint colour) { m_points.push_back({point, colour}); }
    void appendPoint(float x, float y, engine::Tint colour) { appendPoint({x, y}, colour); }
    void appendRectangle(engine::Vec2 corner, engine::Vec2 opposite, engine::Tint colour);

    // Takes rectangles away too, as they are stored as lines; points stay.
    void clearAllLines() { m_lines.clear(); }
    void clearAllPoints() { m_points.clear(); }

protected:
    void draw(engine::Renderer& renderer) override;

private:
    std::vector<sJovDebugLine> m_lines;
    std::vector<sJovDebugPoint> m_points;
};
