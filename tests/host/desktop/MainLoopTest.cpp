/*
 * Feeds queued SDL events to the real main loop, with an offscreen window and a small game that
 * writes down what it is told. Each test queues its events first, including something that will
 * end the loop, then runs the loop to its end and compares the notes in order. Mouse positions
 * pass through the letterbox on their way to the game.
 */
#include "host/desktop/window/MainLoop.h"

#include "platform/engine/Director.h"
#include "platform/engine/Layer.h"
#include "tests/support/Frames.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

using testing::ElementsAre;

namespace {

// Notes what the host tells the game.
struct SGame : engine::Layer, engine::Application {
    // Touches and the back key are both opt-in for a layer; without these calls the notes would
    // lack them.
    SGame() {
        enableTouches();
        setBackKeyEnabled(true);
    }

    bool launch() override { return true; }
    void enterBackground() override { heard.emplace_back("background"); }
    void enterForeground() override { heard.emplace_back("foreground"); }
    void backKeyPressed() override { heard.emplace_back("back"); }
    void touchEnded(const engine::Touch& touch) override {
        heard.push_back(std::to_string(int(touch.location.x)) + "," + std::to_string(int(touch.location.y)));
    }

    std::vector<std::string> heard;
};

// A game of 800 x 600 in a window of 600 x 300, which leaves a bar of 100 to each side.
class MainLoop : public testing::Test {
protected:
    // The window is opened before the stage is filled, and a failure to open it ends the set-up
    // before the game exists.
    void SetUp() override {
        std::string error;
        m_window = CWindow::Open(CWindow::eKind::Offscreen, 600, 300, error);
        ASSERT_NE(m_window, nullptr) << error;
        engine::Director::shared().setWindowSize(800, 600);
        m_game = engine::make<SGame>();
        PutOnStage(m_game);
    }

    void TearDown() override { engine::Director::shared().clear(); }

    // Takes the event by value so that a temporary can be passed; SDL copies it into its queue.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void Click(Uint8 button, int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            Push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    // The callback answers false throughout, so a test must bring its own end, a quit event or a
    // signal, or this would not return.
    void Run() {
        RunMainLoop(*m_window, *m_game, [] { return false; });
    }

    std::unique_ptr<CWindow> m_window;
    engine::RefPtr<SGame> m_game;
};

TEST_F(MainLoop, TheMouseIsAFingerWithinTheLetterboxAndEscapeGoesBack) {
    // The scale is 300 / 600 = 0.5, so x is (150 - 100) / 0.5 = 100. The game's y runs upwards, so
    // it is 600 - 100 / 0.5 = 400.
    Click(SDL_BUTTON_LEFT, 150, 100);
    // This point lies inside the picture, so only the button can keep it from being heard.
    Click(SDL_BUTTON_RIGHT, 300, 150);
    // The second event is the auto-repeat of a held key and must not count as another step back.
    for (const Uint8 repeat : {0, 1})
        Push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    Push({.type = SDL_QUIT});
    Run();
    EXPECT_THAT(m_game->heard, ElementsAre("100,400", "back", "background"));
}

TEST_F(MainLoop, MinimisingAndSignalsSendTheGameToTheBackground) {
    // Minimised and hidden both mean the background, but the game hears of it once, as it is
    // already there when the second arrives.
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_RESTORED})
        Push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    // Raised from an action so that the signal comes while the loop is running. Under its default
    // handling SIGTERM would end the whole process.
    m_game->runAction(engine::act::call([] { std::raise(SIGTERM); }));
    Run();
    EXPECT_THAT(m_game->heard, ElementsAre("background", "foreground", "background"));
}

} // namespace
