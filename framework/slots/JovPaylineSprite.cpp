/*
 * Keeps a view of the caller's lines and a visibility bit for each, and draws the visible ones as
 * joined segments. A line stays hidden until setLineVisible switches it on. The line data must
 * stay alive as long as the node may draw it.
 */
#include "framework/slots/JovPaylineSprite.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovLayout.h"
#include "platform/engine/Renderer.h"

#include <algorithm>

namespace {

void DrawPayline(engine::Renderer& renderer, const sJovPaylineSpriteInfo& line) {
    const auto point = [&](int index) { return JovDesignToScreen(line.points[index].x, line.points[index].y); };
    // Three points give two segments; fewer than two give none.
    for (int end = 1; end < line.pointCount; ++end)
        renderer.drawLine(point(end - 1), point(end), line.width * JovLib::g_fCommonScaleY,
                          {.color = {line.red, line.green, line.blue}});
}

} // namespace

CJovPaylineSprite* CJovPaylineSprite::spriteWithData(int width, int height, int lineCount,
                                                     const sJovPaylineSpriteInfo* lines) {
    auto* node = engine::make<CJovPaylineSprite>();
    node->initWithData(width, height, lineCount, lines);
    return node;
}

bool CJovPaylineSprite::initWithData(int width, int height, int lineCount, const sJovPaylineSpriteInfo* lines) {
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    // Capped at the number of visibility bits, so that `draw` can index them by line. Null lines
    // count as none.
    m_lines = std::span(lines, lines ? std::clamp(lineCount, 0, kJovMaxPaylines) : 0);
    return true;
}

void CJovPaylineSprite::setLineVisible(int line, bool visible) {
    if (line >= 0 && line < std::ssize(m_lines))
        m_visibleLines[line] = visible;
}

void CJovPaylineSprite::draw(engine::Renderer& renderer) {
    for (std::size_t line = 0; line < m_lines.size(); ++line)
        if (m_visibleLines[line])
            DrawPayline(renderer, m_lines[line]);
}
