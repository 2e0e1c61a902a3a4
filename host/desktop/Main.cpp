// zendara: the game in a window.
#include "host/desktop/game/DesktopGame.h"
#include "host/desktop/window/MainLoop.h"

int main(int argc, char** argv) {
    SGameOptions options{.dataFolder = DefaultDataFolder()};
    const char* summary = "A casino of slots, video poker and keno, for play money.\n"
                          "The mouse is your finger, Esc goes back and F11 fills the screen.";
    if (const std::optional<int> exitCode = ReadCommandLine(argc, argv, summary, options.Table()))
        return *exitCode;

    std::string error;
    // Declared before the game so that it is destroyed after it. If it fails to open, Launch is
    // skipped and `error` still holds the window's message.
    const auto window = CWindow::Open(CWindow::eKind::Visible, options.width, options.height, error);
    const auto game = window ? CDesktopGame::Launch(options, error) : nullptr;
    if (!game)
        return Complain(argv[0], error);

    RunMainLoop(*window, game->Application(), [] { return CDesktopGame::StartupFailure().has_value(); });
    // Asked again after the loop, because the startup can also fail once Launch has succeeded, and
    // that must still give a failing exit code.
    const std::optional<std::string> failure = CDesktopGame::StartupFailure();
    return failure ? Complain(argv[0], *failure) : 0;
}
