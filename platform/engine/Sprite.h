// A node that shows a rectangle of a texture. It is anchored at its centre, and without a texture it only
// holds its children.
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Sheet.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }

    // Null when the file is missing or damaged.
    static Sprite* create(std::string_view file);

    // Shows all of `texture` and takes its size.
    void setTexture(Texture* texture);

    // Shows that part of the texture, in pixels from its top left, and takes its size.
    void setTextureRect(const Rect& rect);

    // Shows the frame and takes its untrimmed size. Null is ignored.
    void setSpriteFrame(const SpriteFrame* frame);

    // A new frame of what is shown now.
    SpriteFrame* spriteFrame() const;

    Texture* texture() const { return m_texture; }
    const Rect& textureRect() const { return m_rect; }

protected:
    void draw(Renderer& renderer) override;

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    Vec2 m_offset;
};

} // namespace engine
