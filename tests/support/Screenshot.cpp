/*
 * Keeps one offscreen window for the process, opened by the first screenshot and used again until
 * it is dropped.
 */
#include "tests/support/Screenshot.h"

#include "host/desktop/window/Window.h"
#include "platform/engine/Director.h"

#include <stdexcept>

namespace {

CWindow* s_surface = nullptr;

} // namespace

engine::Image Screenshot() {
    if (!s_surface) {
        const engine::Size size = engine::Director::shared().windowSize();
        std::string error;
        s_surface = CWindow::Open(CWindow::eKind::Offscreen, int(size.width), int(size.height), error).release();
        if (!s_surface)
            throw std::runtime_error(error);
    }
    s_surface->Draw();
    return engine::Renderer::shared().readPixels();
}

void LoseGlContext() {
    // Leaves null behind, so the next screenshot opens a new surface.
    delete std::exchange(s_surface, nullptr);
}

engine::Color PixelAt(const engine::Image& image, int x, int y) {
    // Rows are stored from the top, four bytes a pixel: at height 100, y = 0 is row 99.
    const size_t at = (size_t(image.height - 1 - y) * image.width + x) * 4;
    return {image.pixels.at(at), image.pixels.at(at + 1), image.pixels.at(at + 2)};
}
