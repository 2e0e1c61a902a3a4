// The desktop's stand-in for the phone's screen: an OpenGL ES 2 surface, in a window or out of sight.
#pragma once

#include "platform/engine/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;

// The largest rectangle of the game's shape in the middle of a surface.
engine::Viewport Letterbox(engine::Size game, int surfaceWidth, int surfaceHeight);

class CWindow {
public:
    enum class eKind { Visible, Offscreen };

    // Makes the surface's context current. Null, with one line in `error`, without a display or without GL.
    static std::unique_ptr<CWindow> Open(eKind kind, int width, int height, std::string& error);

    CWindow(const CWindow&) = delete;
    ~CWindow();

    // Draws the stage, letterboxed.
    void Draw();

    // Shows what was drawn.
    void Present();

    void ToggleFullScreen();

    // From a mouse position to the game's window points.
    engine::Vec2 ToGame(int x, int y) const;

private:
    CWindow() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};
