// A texture that nodes are drawn into, the whole window mapped onto it.
#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"

namespace engine {

class RenderTexture : public Ref {
public:
    RenderTexture(int width, int height);

    // As large as the window.
    static RenderTexture* create();

    // Replaces the content with `node` over black. Works within a frame's drawing and outside it.
    void capture(Node& node);

    Texture& texture() const { return *m_texture; }

    // What was last captured.
    Image image();

private:
    ~RenderTexture() override;

    // While it lives, the renderer draws into the texture.
    class Binding;

    RefPtr<Texture> m_texture;
    unsigned m_framebuffer = 0;
    int m_context = 0;
};

} // namespace engine
