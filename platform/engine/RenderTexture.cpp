/*
 * Draws nodes into a texture, or reads the texture back, by borrowing the shared renderer for one
 * scope. Both operations start with a Binding, which aims the renderer at the texture. Its
 * destructor puts back the outer framebuffer, target, transform and scissor.
 */
#include "platform/engine/RenderTexture.h"

#include "platform/engine/Director.h"

#include <GLES2/gl2.h>

namespace engine {

class RenderTexture::Binding {
public:
    explicit Binding(RenderTexture& owner) {
        // Quads queued so far belong to the outer framebuffer, so they must go out before another
        // is bound.
        m_renderer.flush();
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_outerFramebuffer);
        // m_context starts at 0 and the renderer's count at 1, so this holds on first use and
        // again after a context loss.
        if (std::exchange(owner.m_context, m_renderer.context()) != m_renderer.context())
            glGenFramebuffers(1, &owner.m_framebuffer);

        Texture& texture = *owner.m_texture;
        if (!texture.isResident())
            Texture::makeResident(std::array{&texture});
        glBindFramebuffer(GL_FRAMEBUFFER, owner.m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(), 0);
        m_renderer.setTarget({.size = Director::shared().windowSize(),
                              .viewport = {0, 0, texture.width(), texture.height()},
                              .topRowFirst = true});
        m_renderer.setTransform({});
    }
    Binding(const Binding&) = delete;

    ~Binding() {
        // Sends the last quads while the texture is still bound.
        m_renderer.flush();
        glBindFramebuffer(GL_FRAMEBUFFER, m_outerFramebuffer);
        m_renderer.setTarget(m_outerTarget);
        m_renderer.setTransform(m_outerTransform);
        // Comes after setTarget, as the scissor is converted to pixels with the current target.
        m_renderer.setScissor(m_outerScissor);
    }

private:
    // These initialisers run before the constructor's body, and so record the outer state before
    // it changes.
    Renderer& m_renderer = Renderer::shared();
    GLint m_outerFramebuffer = 0;
    Renderer::Target m_outerTarget = m_renderer.m_target;
    Transform m_outerTransform = m_renderer.transform();
    std::optional<Rect> m_outerScissor = m_renderer.scissor();
};

RenderTexture::RenderTexture(int width, int height) : m_texture(make<Texture>(width, height)) {}

RenderTexture::~RenderTexture() {
    // After a context loss the old number may belong to another framebuffer, so it is not deleted.
    if (m_context == Renderer::shared().context())
        glDeleteFramebuffers(1, &m_framebuffer);
}

RenderTexture* RenderTexture::create() {
    const Size window = Director::shared().windowSize();
    return make<RenderTexture>(int(window.width), int(window.height));
}

void RenderTexture::capture(Node& node) {
    const Binding binding(*this);
    Renderer::shared().clear();
    node.visit(Renderer::shared());
}

Image RenderTexture::image() {
    const Binding binding(*this);
    return Renderer::shared().readPixels();
}

} // namespace engine
