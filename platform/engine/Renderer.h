// Draws tinted, textured quads with OpenGL ES 2 on the host's current context, in as few calls as their order allows.
#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Texture.h"

#include <array>
#include <memory>

namespace engine {

class QuadBatch;

// Bottom left, bottom right, top right, top left.
using Corners = std::array<Vec2, 4>;

constexpr Corners cornersOf(const Rect& r) {
    return {{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.top()}, {r.x, r.top()}}};
}

// Pixels of a GL surface, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Renderer {
public:
    static Renderer& shared();

    // Clears the current framebuffer and maps a window of `size` points onto `viewport`.
    void beginFrame(Size size, Viewport viewport);
    void endFrame();

    // From the space of the node being drawn to the window. Everything but the scissor goes through it.
    const Transform& transform() const { return m_transform; }
    void setTransform(const Transform& transform) { m_transform = transform; }

    // `source` is in pixels from the texture's top left.
    void drawTexture(Texture& texture, const Rect& source, const Rect& place, Tint tint = {});

    // `uv` runs from 0 to 1 across the texture, from its top left.
    void drawQuad(Texture& texture, const Corners& corners, const Corners& uv, Tint tint = {});
    void fillRect(const Rect& place, Tint tint);

    // A line's ends are rounded, so that the segments of a path join without a notch.
    void drawLine(Vec2 from, Vec2 to, float width, Tint tint);
    void drawPoint(Vec2 point, float size, Tint tint);

    // Confines drawing to a rectangle in window points. Nothing for no limit.
    const std::optional<Rect>& scissor() const { return m_scissor; }
    void setScissor(const std::optional<Rect>& rect);

    // Sends what has been queued to GL.
    void flush();

    // What has been drawn into the viewport.
    Image readPixels();

    // Of the frame last begun.
    int drawCalls() const;

    // The GL context was lost with all its objects. They are made again as they are needed.
    void forgetContext();

    // A number that changes whenever the context does.
    int context() const { return m_context; }

private:
    friend class RenderTexture;

    struct Target {
        Size size;
        Viewport viewport;

        // A texture's first row is its top one; a framebuffer's is at the bottom.
        bool topRowFirst = false;
    };

    Renderer();

    void setTarget(const Target& target);
    void clear();

    std::unique_ptr<QuadBatch> m_batch;
    Target m_target;
    Transform m_transform;
    std::optional<Rect> m_scissor;
    int m_context = 1;
};

} // namespace engine
