/*
 * Turns textures, rectangles, lines and points into quads in clip space and queues them in a
 * QuadBatch. All of them end in drawQuad, which applies the transform and the target's projection
 * at once, so later changes to either leave queued quads alone. The viewport and scissor are GL
 * state that acts only when quads are sent. Hence setScissor flushes first, and whoever changes
 * the target in the middle of a frame must do the same.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/QuadBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Corners kAnyUv{};

// Round enough for the end of a pay line: an octagon, as three quads.
void fillDisc(Renderer& renderer, Vec2 centre, float radius, Tint tint) {
    // The octagon's sides lie `radius` from its centre, so half a side is tan(22.5°) times that:
    // 4.14 for a radius of 10.
    const float half = radius * 0.414f; // of a side
    const auto at = [centre](float x, float y) { return centre + Vec2{x, y}; };
    renderer.fillRect({centre.x - radius, centre.y - half, 2 * radius, 2 * half}, tint);
    for (const float side : {-1.0f, 1.0f}) {
        renderer.drawQuad(
            *Texture::white(),
            {at(-radius, side * half), at(radius, side * half), at(half, side * radius), at(-half, side * radius)},
            kAnyUv, tint);
    }
}

} // namespace

Renderer::Renderer() : m_batch(std::make_unique<QuadBatch>()) {}

Renderer& Renderer::shared() {
    // It is never deleted, so objects destroyed at program exit, such as a RenderTexture, can
    // still reach it.
    static Renderer* const renderer = new Renderer;
    return *renderer;
}

void Renderer::beginFrame(Size size, Viewport viewport) {
    m_batch->drawCalls = 0;
    m_transform = {};
    setTarget({size, viewport});
    clear();
}

void Renderer::endFrame() {
    // Lifting the scissor also flushes, which sends the frame's last quads.
    setScissor(std::nullopt);
}

void Renderer::setTarget(const Target& target) {
    m_target = target;
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
}

void Renderer::clear() {
    // glClear obeys the scissor test, so the limit must go first. The flush this brings also
    // empties the queue before the clear.
    setScissor(std::nullopt);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawTexture(Texture& texture, const Rect& source, const Rect& place, Tint tint) {
    Rect snapped = place;
    if (m_transform.a == 1 && m_transform.d == 1 && m_transform.b == 0 && m_transform.c == 0) {
        // What is neither scaled nor turned stays sharp on whole pixels.
        snapped.x = std::floor(place.x + m_transform.tx + 0.5f) - m_transform.tx;
        // The shift is added for rounding and taken off again, as drawQuad applies it later. With
        // y 10.3 and ty 0.4, floor(11.2) - 0.4 = 10.6, which lands on 11.
        snapped.y = std::floor(place.y + m_transform.ty + 0.5f) - m_transform.ty;
    }
    const Size size = texture.size();
    // Source rows count downwards but corners start at the bottom, hence the negative height. Rows
    // 0 to 64 of 128 give v 0.5 at the bottom corners and 0 at the top ones.
    const Rect uv{source.x / size.width, source.top() / size.height, source.width / size.width,
                  -source.height / size.height};
    drawQuad(texture, cornersOf(snapped), cornersOf(uv), tint);
}

void Renderer::drawQuad(Texture& texture, const Corners& corners, const Corners& uv, Tint tint) {
    if (tint.opacity == 0)
        return;
    // Clip space -1 is the surface's first row. For a texture the window's top must land there, so
    // y is flipped: 0 maps to 1 and the full height to -1.
    const float up = m_target.topRowFirst ? -1 : 1;
    const Transform toClip =
        Transform{2 / m_target.size.width, 0, 0, 2 * up / m_target.size.height, -1, -up} * m_transform;
    m_batch->add({.texture = &texture, .blended = !texture.isOpaque() || tint.opacity != kOpaque},
                 {toClip(corners[0]), toClip(corners[1]), toClip(corners[2]), toClip(corners[3])}, uv, tint);
}

void Renderer::fillRect(const Rect& place, Tint tint) {
    drawQuad(*Texture::white(), cornersOf(place), kAnyUv, tint);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Tint tint) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // A line without length has no direction, and the division below would be by zero.
    if (length == 0)
        return;
    // Perpendicular to the line and half its width long: for a line along (3, 4) of width 10, the
    // length is 5 and the side (-4, 3).
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
    drawQuad(*Texture::white(), {from - side, to - side, to + side, from + side}, kAnyUv, tint);
    if (width > 2) {
        fillDisc(*this, from, width / 2, tint);
        fillDisc(*this, to, width / 2, tint);
    }
}

void Renderer::drawPoint(Vec2 point, float size, Tint tint) {
    fillRect({point.x - size / 2, point.y - size / 2, size, size}, tint);
}

void Renderer::setScissor(const std::optional<Rect>& rect) {
    // Queued quads were meant for the old limit, so they are drawn before it changes.
    flush();
    m_scissor = rect;
    if (!rect) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Viewport& viewport = m_target.viewport;
    // Edges are rounded, not sizes, so rectangles that share an edge in points share it in pixels.
    // At 1.5 pixels a point, 1 to 3 becomes 2 to 5, and a neighbour starts at 5.
    const auto column = [&](float x) { return int(std::lround(x * float(viewport.width) / m_target.size.width)); };
    const auto row = [&](float y) { return int(std::lround(y * float(viewport.height) / m_target.size.height)); };
    // With the top row first, rows count down from the rectangle's top edge: a top at 80 of 100
    // starts at row 20.
    const int firstRow = m_target.topRowFirst ? viewport.height - row(rect->top()) : row(rect->y);
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size, so an inverted rectangle becomes an empty one.
    glScissor(viewport.x + column(rect->x), viewport.y + firstRow, std::max(0, column(rect->right()) - column(rect->x)),
              std::max(0, row(rect->top()) - row(rect->y)));
}

void Renderer::flush() {
    m_batch->flush();
}

Image Renderer::readPixels() {
    flush();
    const auto [x, y, width, height] = m_target.viewport;
    const ptrdiff_t stride = ptrdiff_t(width) * 4;
    // Rows of four-byte pixels meet GL's default alignment of four, so they follow one another
    // without padding.
    Image image{width, height, Bytes(stride * height)};
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (!m_target.topRowFirst) {
        const auto rowAt = [&](int row) { return image.pixels.begin() + row * stride; };
        // Turns the rows top first. With five rows, 0 and 4 swap, then 1 and 3, and the middle one
        // stays.
        for (int row = 0; row < height / 2; ++row)
            std::swap_ranges(rowAt(row), rowAt(row + 1), rowAt(height - 1 - row));
    }
    return image;
}

int Renderer::drawCalls() const {
    return m_batch->drawCalls;
}

void Renderer::forgetContext() {
    ++m_context;
    m_batch->forgetContext();
}

} // namespace engine
