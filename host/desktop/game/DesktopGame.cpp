/*
 * Brings the game up in a fixed order: check the folders, lock the player's folder, find a cloud,
 * install the services, then launch the application. Each step that fails leaves one line in
 * `error` and returns null, and the destructor unwinds whatever was already made. StartupFailure
 * serves both the launch and later checks while the game runs.
 */
#include "host/desktop/game/DesktopGame.h"

#include "app/GameApplication.h"
#include "framework/core/JovSettings.h"
#include "framework/net/JovHttpClient.h"
#include "host/desktop/cloud/LocalCloud.h"
#include "host/desktop/game/DataFolder.h"
#include "host/desktop/services/DesktopServices.h"
#include "platform/engine/Director.h"
#include "shell/StartupScreen.h"
#include "state/AssetPaths.h"

#include <csignal>
#include <filesystem>

namespace {

std::string Resolve(const std::string& folder) {
    std::error_code ignored;
    // Joining with an empty name ends the path in a separator, so that Launch's prefix test
    // compares whole folder names: `/opt/game/` is no prefix of `/opt/game-data/`.
    return std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ignored), ignored) / "";
}

} // namespace

CDesktopGame::CDesktopGame() = default;

std::unique_ptr<CDesktopGame> CDesktopGame::Launch(const SGameOptions& options, std::string& error) {
    const std::string baked = Resolve(options.bakedFolder);
    const std::string data = Resolve(options.dataFolder);
    // The option itself is empty for a user without a home, since DefaultDataFolder then has no
    // path to give.
    if (options.dataFolder.empty() || data.starts_with(baked)) {
        error = "name a folder for the player's files, outside the game's own, with --data";
        return nullptr;
    }
    if (data.size() > kMaxDownloadPathLength) {
        error = "the path of the player's folder is longer than " + std::to_string(kMaxDownloadPathLength) +
                " bytes; name another with --data";
        return nullptr;
    }

    // A connection that breaks is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<CDesktopGame> game(new CDesktopGame);
    game->m_dataFolder = CDataFolder::Claim(data, error);
    if (!game->m_dataFolder)
        return nullptr;
    if (!game->ConnectCloud(options)) {
        error = "the local cloud found no port to listen on; try --offline";
        return nullptr;
    }
    SDesktopServicesOptions services{.online = !options.offline};
    if (!options.opensAddresses)
        services.opener.clear();
    // The services make themselves the library's host on construction, so they must exist before
    // the application launches and starts to call them.
    game->m_services = std::make_unique<CDesktopServices>(services);

    engine::files::setApplicationPath(baked);
    engine::files::setWritablePath(data);
    engine::Director::shared().setWindowSize(options.width, options.height);
    game->m_application = std::make_unique<CGameApplication>();
    // A launch can return true although the startup screen has failed, so both are asked. The
    // general message covers a launch that fails without such a record.
    if (!game->m_application->launch() || StartupFailure()) {
        error = StartupFailure().value_or("the game could not start");
        return nullptr;
    }
    return game;
}

// The members are destroyed only after this body, so the services and the cloud still exist while
// the application and the pooled objects are released. The folder's lock is let go last.
CDesktopGame::~CDesktopGame() {
    engine::Director::shared().clear();
    CJovHttpClient::destroyInstance();
    m_application.reset();
    engine::drainAutoreleasePool();
}

bool CDesktopGame::ConnectCloud(const SGameOptions& options) {
    // Offline wins over a given address and leaves the url empty. Without either, a local server
    // is started and its address used.
    std::string url = options.offline ? "" : options.cloudUrl;
    if (!options.offline && url.empty()) {
        m_cloud = std::make_unique<CLocalCloud>(Resolve(options.bakedFolder) + "cloud");
        if (!m_cloud->Start())
            return false;
        url = m_cloud->GetUrl();
    }
    JovLib::g_sSettings.cloudUrl = JovLib::g_sSettings.timeUrl = url;
    return true;
}

std::optional<std::string> CDesktopGame::StartupFailure() {
    if (!CStartupScreen::HasFailed())
        return std::nullopt;
    const std::span<const std::string> missing = engine::files::missing();
    if (missing.empty())
        return "the first screen could not be made";
    return engine::files::fullPath(missing.back()) + " is missing or damaged; scripts/build bakes it";
}
