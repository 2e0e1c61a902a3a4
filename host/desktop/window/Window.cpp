/*
 * Creates an SDL window with an OpenGL ES 2 context and fits the game's picture into it. Open
 * chooses the video driver, then makes the window and its context; on failure the destructor takes
 * down whatever exists by then. Draw and ToGame share Letterbox, the first with the surface's
 * pixels and the second with the window's own units, so a click lands on what is seen there even
 * where the two sizes differ. A frame is Draw followed by Present.
 */
#include "host/desktop/window/Window.h"

#include "platform/engine/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTitle = "Zendara";
constexpr const char* kOffscreenDriver = "offscreen";
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

// Without a display SDL falls back to a driver that shows nothing.
bool CanBeSeen() {
    // Needs a successful SDL_Init: without one the driver's name is null, and a string_view cannot
    // be made from that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver requested by a hint is accepted, which lets the offscreen one set by Open through.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != kOffscreenDriver && driver != "dummy");
}

// A window larger than the desktop opens smaller, in the same shape.
engine::Viewport FitOnDesktop(int width, int height) {
    constexpr int kTitleBar = 48;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (width <= desktop.w && height <= desktop.h))
        return {0, 0, width, height};
    // A 1536x2048 game on a usable 1920x1080 gets a height of 1032 and so a width of 774. Only the
    // size of the result is used.
    return Letterbox({float(width), float(height)}, desktop.w, desktop.h - kTitleBar);
}

} // namespace

engine::Viewport Letterbox(engine::Size game, int surfaceWidth, int surfaceHeight) {
    // The tighter side decides. For a 960x640 game on 1920x1080 the scale is min(2, 1.6875), which
    // gives 1620x1080 at x 150, y 0.
    const float scale = std::min(float(surfaceWidth) / game.width, float(surfaceHeight) / game.height);
    // At least 1, so that ToGame does not divide by zero when the surface has no area.
    const int width = std::max(1, int(std::lround(game.width * scale)));
    const int height = std::max(1, int(std::lround(game.height * scale)));
    return {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

std::unique_ptr<CWindow> CWindow::Open(eKind kind, int width, int height, std::string& error) {
    const bool visible = kind == eKind::Visible;
    // The main loop installs its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise a full-screen window that loses focus would be minimized, and that sends the game
    // to the background.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (!visible)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM"); // Wayland would only add a complaint of its own

    // Made before SDL_Init, so that every early return below runs the destructor and with it
    // SDL_Quit.
    std::unique_ptr<CWindow> window(new CWindow);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !CanBeSeen()) {
        error = "there is no display to open a window on";
        return nullptr;
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const engine::Viewport size = visible ? FitOnDesktop(width, height) : engine::Viewport{0, 0, width, height};
    const Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window->m_window =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    // Without a window the context stays null too, so one check covers both failures.
    window->m_context = window->m_window ? SDL_GL_CreateContext(window->m_window) : nullptr;
    if (!window->m_context) {
        error = std::string("OpenGL ES 2 is not available: ") + SDL_GetError();
        return nullptr;
    }
    if (visible) {
        SDL_SetWindowMinimumSize(window->m_window, kSmallestWidth, kSmallestHeight);
        // Applies to the current context, which SDL_GL_CreateContext has just set.
        SDL_GL_SetSwapInterval(1);
    }
    return window;
}

CWindow::~CWindow() {
    if (m_context) {
        engine::Renderer::shared().forgetContext();
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void CWindow::Draw() {
    int width = 0;
    int height = 0;
    // Asked anew for each frame, so a resize or a switch to full screen needs no event of its own.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    engine::Director& director = engine::Director::shared();
    director.setViewport(Letterbox(director.windowSize(), width, height));
    director.draw();
}

void CWindow::Present() {
    SDL_GL_SwapWindow(m_window);
}

void CWindow::ToggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also finds the mode set below.
    const bool fullScreen = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_window, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

engine::Vec2 CWindow::ToGame(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const engine::Size game = engine::Director::shared().windowSize();
    const engine::Viewport box = Letterbox(game, width, height);
    // SDL counts y from the top and the game from the bottom. With a 960x640 game in a 1920x1080
    // window, the mouse at (150, 0) gives (0, 640). A position on the bars gives a point outside
    // the game's area.
    return {float(x - box.x) * game.width / float(box.width),
            float(height - y - box.y) * game.height / float(box.height)};
}
