// The game with all that the desktop puts in the phone's place, but for the window. A process launches it once.
#pragma once

#include "host/desktop/game/GameOptions.h"
#include "platform/engine/Application.h"

#include <memory>

class CDataFolder;
class CDesktopServices;
class CLocalCloud;

class CDesktopGame {
public:
    // Null, with one line in `error`, when the game cannot start.
    static std::unique_ptr<CDesktopGame> Launch(const SGameOptions& options, std::string& error);

    ~CDesktopGame();

    engine::Application& Application() { return *m_application; }
    CDesktopServices& Services() { return *m_services; }
    // Null when the game is offline or uses a real cloud.
    CLocalCloud* LocalCloud() { return m_cloud.get(); }

    // Why the game got no further than its first screens; nothing while all is well.
    static std::optional<std::string> StartupFailure();

private:
    CDesktopGame();

    bool ConnectCloud(const SGameOptions& options);

    // Torn down from the bottom up.
    std::unique_ptr<CDataFolder> m_dataFolder;
    std::unique_ptr<CLocalCloud> m_cloud;
    std::unique_ptr<CDesktopServices> m_services;
    std::unique_ptr<engine::Application> m_application;
};
