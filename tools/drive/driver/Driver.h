// Plays the real game, with the desktop's services, by frames of 1/60 s that are drawn only on request.
// zendara-drive puts it under a script; the play-through tests call it directly. A process launches one.
#pragma once

#include "host/desktop/game/DesktopGame.h"
#include "platform/engine/Image.h"
#include "tools/drive/driver/Stage.h"

#include <ctime>

class CWindow;
struct sGameInfo;

struct SDriveOptions {
    SGameOptions game{.opensAddresses = false};
    unsigned seed = 1;
    bool waitsForNetwork = true;
    bool showsWindow = false;
};

class CDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Null, with one line in `error`, when the game cannot start.
    static std::unique_ptr<CDriver> Launch(const SDriveOptions& options, std::string& error);

    ~CDriver();

    // A frame of any length.
    void Step(float seconds);
    void Frames(int count);

    // Runs until `done`, for at most `limit` frames, and answers whether it came true.
    bool Until(const std::function<bool()>& done, int limit = 3600);
    bool UntilScreen(int id, int limit = 3600);
    bool UntilState(int state, int limit = 3600);

    // Each ends with a frame after the finger has lifted.
    void Tap(SDrivePoint at) { Hold(at, 1); }
    void Hold(SDrivePoint at, int frames) { Drag(at, at, frames); }
    void Drag(SDrivePoint from, SDrivePoint to, int frames);

    // Taps the first button whose art contains `name`.
    bool Press(std::string_view name);

    void Back();
    void Background();
    void Foreground();

    // Finishes start-up if need be, installs and selects the screen's machine, and runs until the screen is on stage.
    bool Open(int screenId);

    // On an idle slot screen, enters the bonus as a line of `count` bonus symbols would.
    bool Bonus(int count);

    // Draws the frame. Nothing without GL.
    std::optional<engine::Image> Picture();
    bool Shot(const std::string& file);

    // Leaves the window to the mouse until it is closed.
    void HandOver();

    std::uint64_t Frame() const { return m_frame; }

    // Why the last call that answered false did so.
    const std::string& Error() const { return m_error; }
    bool Fail(std::string error);

private:
    explicit CDriver(SDriveOptions options);

    void SetCloudClock(std::time_t now);
    bool OpenWindow();
    bool FinishStartup();
    bool Install(sGameInfo& game);
    bool OpenMachine(int screenId);
    bool Show(int screenId);

    SDriveOptions m_options;
    std::unique_ptr<CWindow> m_window;
    std::unique_ptr<CDesktopGame> m_game;
    const std::time_t m_launchTime = std::time(nullptr);
    double m_seconds = 0;
    std::uint64_t m_frame = 0;
    bool m_inBackground = false;
    std::string m_error;
};
