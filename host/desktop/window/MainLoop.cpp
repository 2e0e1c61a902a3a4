/*
 * Turns SDL events and signals into touches, keys and life-cycle calls, and steps and draws the
 * game between them. Each pass of Run first handles the waiting events and then, in the
 * foreground, runs one frame, which sleeps until the next is due. In the background no frames run
 * and the loop waits for events instead. SetInBackground is the single place where that state
 * changes, so the application hears of each change once.
 */
#include "host/desktop/window/MainLoop.h"

#include "platform/engine/Director.h"
#include "platform/engine/Input.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A stall, such as a window being dragged, does not make the game jump.
constexpr double kLongestFrame = 0.25;

// A signal does not wake SDL, so a sleeping game looks for one this often.
constexpr int kSignalPollMilliseconds = 500;

// Set by the signal handler, where little more than a store to this type is allowed, and read in
// the loop's condition.
volatile std::sig_atomic_t s_signalled = 0;

class CMainLoop {
public:
    CMainLoop(CWindow& window, engine::Application& application) : m_window(window), m_application(application) {}

    void Run(const std::function<bool()>& isStuck) {
        while (!m_closed && !s_signalled && !m_director.hasEnded() && !isStuck()) {
            SDL_Event event;
            // Sleeps until one event comes or the time is up; the poll below then empties the
            // queue. If an event brings the game back, a frame runs in this same pass.
            if (m_inBackground && SDL_WaitEventTimeout(&event, kSignalPollMilliseconds))
                Handle(event);
            while (SDL_PollEvent(&event))
                Handle(event);
            if (!m_inBackground)
                RunFrame();
        }
        // A game that is already in the background is not told again, as SetInBackground ignores a
        // repeated state.
        if (!m_director.hasEnded())
            SetInBackground(true);
    }

private:
    void RunFrame() {
        const Clock::time_point start = Clock::now();
        // The exchange stores this start and yields the previous one, so a step covers the time
        // from start to start. After a stall of 3 s the game advances by only 0.25 s.
        m_director.step(float(std::min(Seconds(start - std::exchange(m_lastFrame, start)).count(), kLongestFrame)));
        m_window.Draw();
        m_window.Present();

        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(m_director.frameInterval()));
        // Counting from the last deadline keeps small delays from adding up. With a 16 ms interval
        // and a deadline at 100, work done at 110 sleeps until 116; work done at 130 goes on at
        // once, and the lost time is not made up by a burst of frames.
        m_nextFrame = std::max(m_nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(m_nextFrame);
    }

    void SetInBackground(bool inBackground) {
        if (std::exchange(m_inBackground, inBackground) == inBackground)
            return;
        if (inBackground) {
            m_application.enterBackground();
        } else {
            m_application.enterForeground();
            // The time spent in the background must not count as part of the next frame.
            m_lastFrame = Clock::now();
        }
    }

    // SDL reports a finger as a mouse too.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_input.touchBegan(m_window.ToGame(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: m_input.touchMoved(m_window.ToGame(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                m_input.touchEnded(m_window.ToGame(event.button.x, event.button.y));
            break;
        default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetInBackground(false); break;
        default: break;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& key) {
        // A held key repeats, which would flip full screen back and forth.
        if (key.repeat)
            return;
        if (key.keysym.sym == SDLK_ESCAPE)
            m_input.backKeyPressed();
        else if (key.keysym.sym == SDLK_F11)
            m_window.ToggleFullScreen();
    }

    CWindow& m_window;
    engine::Application& m_application;
    engine::Director& m_director = engine::Director::shared();
    engine::Input& m_input = engine::Input::shared();
    Clock::time_point m_lastFrame = Clock::now();
    // Starts from m_lastFrame, which must stay declared before it.
    Clock::time_point m_nextFrame = m_lastFrame;
    bool m_inBackground = false;
    bool m_closed = false;
};

} // namespace

void RunMainLoop(CWindow& window, engine::Application& application, const std::function<bool()>& isStuck) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { s_signalled = 1; });
    CMainLoop(window, application).Run(isStuck);
}
