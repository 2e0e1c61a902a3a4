/*
 * Runs the desktop game without its main loop, by handing it time and input one frame at a time.
 * Waits and gestures come down to Step, which settles services and network and sets the cloud's
 * clock before the engine moves on. Drawing is apart from this: a picture shows the current frame
 * and advances nothing. Methods that can fail answer false or nothing and leave the reason in
 * m_error. A driver comes from Launch, which hands one out only with a game in it, so the other
 * methods use m_game unchecked.
 */
#include "tools/drive/driver/Driver.h"

#include "framework/core/JovRandom.h"
#include "framework/net/JovHttpClient.h"
#include "host/desktop/cloud/LocalCloud.h"
#include "host/desktop/services/DesktopServices.h"
#include "host/desktop/window/MainLoop.h"
#include "platform/audio/CkAudio.h"
#include "platform/engine/Director.h"
#include "platform/engine/Input.h"

namespace {

// Script points lie on a screen of 1024 x 768 with y running down, while the engine's y runs up.
// In a window of 2048 x 1536, the point (256, 192) becomes (512, 1152).
engine::Vec2 ToWindow(SDrivePoint point) {
    const engine::Size window = engine::Director::shared().windowSize();
    return {point.x * window.width / 1024, window.height - point.y * window.height / 768};
}

} // namespace

CDriver::CDriver(SDriveOptions options) : m_options(std::move(options)) {}

CDriver::~CDriver() = default;

std::unique_ptr<CDriver> CDriver::Launch(const SDriveOptions& options, std::string& error) {
    std::unique_ptr<CDriver> driver(new CDriver(options));
    if (options.showsWindow && !driver->OpenWindow()) {
        error = driver->m_error;
        return nullptr;
    }
    // Set before the launch, so that the game starts with silent output.
    CkSetDefaultOutput(CkOutput::kSilent);
    driver->m_game = CDesktopGame::Launch(options.game, error);
    // Seeded after the launch, so that numbers drawn during start-up cannot shift the sequence
    // that the script's frames will see.
    JovSeedRandom(options.seed);
    return driver->m_game ? std::move(driver) : nullptr;
}

bool CDriver::Fail(std::string error) {
    m_error = std::move(error);
    return false;
}

void CDriver::Step(float seconds) {
    m_game->Services().FlushAnswers();
    // Blocking here ties an answer to a frame instead of to the speed of the network, which keeps
    // runs alike.
    if (CJovHttpClient* http = CJovHttpClient::getInstance(); m_options.waitsForNetwork && http->hasPendingRequests())
        http->waitForTransfers();
    // The time service keeps the script's pace: by the wall clock, no two runs would hear the same times.
    m_seconds += seconds;
    // The clock moves in whole seconds, while m_seconds keeps the fraction: 90 frames are 1.5 s
    // and set it to one second after the launch.
    SetCloudClock(m_launchTime + std::time_t(m_seconds));
    engine::Director::shared().step(seconds);
    ++m_frame;
}

void CDriver::SetCloudClock(std::time_t now) {
    if (CLocalCloud* cloud = m_game->LocalCloud())
        cloud->SetClock(now);
}

void CDriver::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Step(kFrameSeconds);
}

bool CDriver::Until(const std::function<bool()>& done, int limit) {
    // `done` is asked before each frame and once more at the end, so it must have no side effects.
    // If it holds at once, no frame runs.
    for (int i = 0; i < limit && !done(); ++i)
        Frames(1);
    return done() || Fail("not reached in " + std::to_string(limit) + " frames");
}

bool CDriver::UntilScreen(int id, int limit) {
    return Until([id] { return stage::Screen() == id; }, limit);
}

bool CDriver::UntilState(int state, int limit) {
    return Until([state] { return stage::State() == state; }, limit);
}

void CDriver::Drag(SDrivePoint from, SDrivePoint to, int frames) {
    engine::Input& input = engine::Input::shared();
    const engine::Vec2 start = ToWindow(from);
    const engine::Vec2 end = ToWindow(to);
    input.touchBegan(start);
    // The finger moves after each frame and reaches `end` with the last move: over 4 frames it
    // stands at 1/4, 1/2, 3/4 and 1. With the frame after lifting, the gesture takes `frames` + 1
    // frames. Equal points send no move, which makes it a hold.
    for (int i = 1; i <= frames; ++i) {
        Frames(1);
        if (start != end)
            input.touchMoved(engine::mix(start, end, float(i) / float(frames)));
    }
    input.touchEnded(end);
    Frames(1);
}

bool CDriver::Press(std::string_view name) {
    // The search is for a part of the art's name, so a short name may match several buttons, and
    // the first one wins.
    for (const SButton& button : stage::Buttons()) {
        if (button.art.find(name) != std::string::npos) {
            Tap(button.centre);
            return true;
        }
    }
    return Fail("no button shows " + std::string(name));
}

void CDriver::Back() {
    engine::Input::shared().backKeyPressed();
    Frames(1);
}

void CDriver::Background() {
    // The exchange makes a repeated call do nothing, so the application hears of each change once.
    if (!std::exchange(m_inBackground, true))
        m_game->Application().enterBackground();
}

void CDriver::Foreground() {
    if (std::exchange(m_inBackground, false))
        m_game->Application().enterForeground();
}

bool CDriver::OpenWindow() {
    const auto kind = m_options.showsWindow ? CWindow::eKind::Visible : CWindow::eKind::Offscreen;
    // Opened once and then kept, so asking again is cheap.
    if (!m_window)
        m_window = CWindow::Open(kind, m_options.game.width, m_options.game.height, m_error);
    return m_window != nullptr;
}

std::optional<engine::Image> CDriver::Picture() {
    if (!OpenWindow())
        return std::nullopt;
    m_window->Draw();
    return engine::Renderer::shared().readPixels();
}

bool CDriver::Shot(const std::string& file) {
    const std::optional<engine::Image> picture = Picture();
    return picture && (picture->save(file, engine::ImageFormat::Png) || Fail("cannot write " + file));
}

void CDriver::HandOver() {
    SetCloudClock(0);
    // The script may have ended with the game in the background.
    Foreground();
    RunMainLoop(*m_window, m_game->Application(), [] { return CDesktopGame::StartupFailure().has_value(); });
}
