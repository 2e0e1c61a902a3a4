/*
 * Shows a rectangle of a texture, shifted by an offset within the node's content box. The setters
 * change rectangle, offset and content size together, as draw works out the place from all three.
 */
#include "platform/engine/Sprite.h"

#include "platform/engine/Renderer.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    Texture* texture = Texture::load(file);
    if (!texture)
        return nullptr;
    Sprite* sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    const Size size = texture ? texture->size() : Size{};
    setTextureRect({0, 0, size.width, size.height});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    // An offset left by an earlier trimmed frame must not shift a plain rectangle.
    m_offset = {};
    setContentSize(rect.size());
}

void Sprite::setSpriteFrame(const SpriteFrame* frame) {
    if (!frame)
        return;
    m_texture = frame->texture;
    m_rect = frame->rect;
    m_offset = frame->offset;
    setContentSize(frame->sourceSize);
}

SpriteFrame* Sprite::spriteFrame() const {
    SpriteFrame* frame = make<SpriteFrame>();
    frame->texture = m_texture;
    frame->rect = m_rect;
    frame->offset = m_offset;
    frame->sourceSize = contentSize();
    return frame;
}

void Sprite::draw(Renderer& renderer) {
    if (!m_texture)
        return;
    // Restores the trimmed margins: a 60 by 40 rectangle in a 100 by 100 source with offset (5, 0)
    // starts at (25, 30).
    const Vec2 corner = contentSize().centre() + m_offset - m_rect.size().centre();
    renderer.drawTexture(*m_texture, m_rect, {corner.x, corner.y, m_rect.width, m_rect.height}, tint());
}

} // namespace engine
