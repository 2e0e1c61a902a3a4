/*
 * Draws the stored lines and then the points, so points lie on top where they meet.
 */
#include "framework/widgets/JovDebugDraw.h"

#include "platform/engine/Renderer.h"

namespace {
constexpr float kLineWidth = 2;
constexpr float kPointSize = 4;
} // namespace

// Any two opposite corners will do, in either order. The four edges become ordinary lines and
// leave no record of the rectangle.
void CJovDebugDraw::appendRectangle(engine::Vec2 corner, engine::Vec2 opposite, engine::Tint colour) {
    const engine::Vec2 beside{opposite.x, corner.y};
    const engine::Vec2 above{corner.x, opposite.y};
    appendLine(corner, beside, colour);
    appendLine(corner, above, colour);
    appendLine(above, opposite, colour);
    appendLine(beside, opposite, colour);
}

void CJovDebugDraw::draw(engine::Renderer& renderer) {
    for (const sJovDebugLine& line : m_lines)
        renderer.drawLine(line.from, line.to, kLineWidth, line.colour);
    for (const sJovDebugPoint& point : m_points)
        renderer.drawPoint(point.point, kPointSize, point.colour);
}
