// Draws the pay lines that are switched on, in their order. It belongs at its parent's origin, unscaled.
#pragma once

#include "framework/slots/JovPaylineSpriteInfo.h"
#include "framework/slots/JovPaylines.h"
#include "platform/engine/Node.h"

#include <bitset>
#include <span>

class CJovPaylineSprite : public engine::Node {
public:
    // The lines are not copied.
    static CJovPaylineSprite* spriteWithData(int width, int height, int lineCount, const sJovPaylineSpriteInfo* lines);
    bool initWithData(int width, int height, int lineCount, const sJovPaylineSpriteInfo* lines);

    // Lines count from 0; one that does not exist is ignored.
    void setLineVisible(int line, bool visible);

    // It holds no texture.
    int GetMemoryUsage() const { return 0; }

protected:
    void draw(engine::Renderer& renderer) override;

private:
    std::span<const sJovPaylineSpriteInfo> m_lines;
    std::bitset<kJovMaxPaylines> m_visibleLines;
};
