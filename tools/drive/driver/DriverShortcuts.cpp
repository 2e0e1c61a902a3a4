// The driver's ways to a screen that a player would have to earn.
#include "tools/drive/driver/Driver.h"

#include "framework/net/JovHttpClient.h"
#include "framework/net/JovZipFile.h"
#include "framework/slots/JovMathModel.h"
#include "game/slot/SlotBase.h"
#include "platform/engine/Director.h"
#include "shell/SceneFactory.h"
#include "shell/Screen.h"
#include "shell/StartupScreen.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "state/PlayState.h"

#include <algorithm>

namespace {

// The place of a screen within its machine's block of numbers: the remainder by kScreensPerMachine
// gives it, and adding it to a game screen's number gives the other screens.
enum eMachineScreen { kGameScreen, kBonusScreen, kHelpScreen };

constexpr int kShortestBonusLine = 3;
constexpr int kLongestBonusLine = 5;

// Names a protected member without the game having to know of the driver.
struct SGameAccess : CGameBase {
    // Naming the member through the derived class satisfies the access check, yet the pointer's
    // type is that of a CGameBase member. It therefore applies to any game, without casting it to
    // SGameAccess.
    static eGameState& StateOf(CGameBase& game) { return game.*&SGameAccess::m_eState; }
};

bool IsRunning() {
    return engine::Director::shared().isAnimating() && !engine::Director::shared().hasEnded();
}

bool IsSettled() {
    return !engine::Director::shared().isChangingScene();
}

} // namespace

bool CDriver::FinishStartup() {
    // No running screen at all also counts as starting, since the first one may not be on stage
    // yet.
    const auto isStarting = [] { return !CScreen::Running() || dynamic_cast<CStartupScreen*>(CScreen::Running()); };
    if (!isStarting())
        return true;
    if (!Until([&] { return !isStarting(); }))
        return Fail(CDesktopGame::StartupFailure().value_or("start-up does not end"));

    // The lobby's first request sets the clock.
    constexpr int kPatience = 120;
    // First up to 120 frames for a request to begin, then as many for it to end. Both results are
    // ignored, because there may be no request. A timeout still leaves its text in m_error, which
    // has a meaning only after an answer of false.
    Until([] { return CJovHttpClient::getInstance()->hasPendingRequests(); }, kPatience);
    Until([] { return !CJovHttpClient::getInstance()->hasPendingRequests(); }, kPatience);
    return true;
}

bool CDriver::Install(sGameInfo& game) {
    const std::string code = game.code;
    const std::string package = engine::files::fullPath("cloud/" + code + ".zip");
    // The package is unpacked only if the machine is neither built in nor installed; a failure
    // leaves `installed` as it was, so a later call tries again.
    if (!game.builtIn && !game.installed && !CJovZipFile::Extract(package.c_str(), ("assets/" + code + "/").c_str()))
        return Fail("cannot unpack " + package);
    game.installed = true;
    return true;
}

bool CDriver::Show(int screenId) {
    return (ReplaceScene(SceneClassFactory(screenId)) ||
            Fail("screen " + std::to_string(screenId) + " cannot be built")) &&
           Until([=] { return stage::Screen() == screenId; }, 2);
}

// An unknown number or a stopped game is refused before any frame runs. After that, start-up and
// any scene change must be over before the scene is replaced.
bool CDriver::Open(int screenId) {
    if (!IsSceneRegistered(screenId))
        return Fail("there is no screen " + std::to_string(screenId));
    if (!IsRunning())
        return Fail("the game is not running");
    if (!FinishStartup() || !Until(IsSettled))
        return false;

    // As behind the loading screen, the old screen is gone before the new one is built.
    ReplaceScene(engine::Scene::create());
    Frames(1);
    // These globals outlive a screen, so without the reset the new one would start with the flags
    // and winnings of the last.
    g_bFromBonus = g_bRestoreReels = false;
    g_nGameWin = g_nBonusTotal = 0;
    // Numbers below the lobby's belong to the machines, in blocks of kScreensPerMachine.
    if (screenId < kScene_Lobby)
        return OpenMachine(screenId);
    g_eNextScene = kScene_Lobby;
    return Show(screenId);
}

bool CDriver::OpenMachine(int screenId) {
    // Were there 3 screens a machine, screen 7 would be kind 1, the bonus, of the game screen 6.
    const int kind = screenId % kScreensPerMachine;
    const auto gameScreen = eGameScene(screenId - kind);
    // The search goes on after a match: a machine listed in several lobbies is installed in each,
    // and the last one found stays selected.
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        const std::span<sGameInfo> games = GetLobbyGames(lobby);
        if (const auto game = std::ranges::find(games, gameScreen, &sGameInfo::gameScene); game != games.end()) {
            if (!Install(*game))
                return false;
            g_nCurrentLobby = lobby;
            // The index counts within the list of the lobby set just above.
            SetGame(int(game - games.begin()));
        }
    }

    // The game screen comes first in any case: it selects the machine's model.
    g_eNextScene = gameScreen;
    if (!Show(gameScreen))
        return false;
    if (kind == kGameScreen)
        return true;
    if (kind == kHelpScreen)
        return Show(screenId);
    // The bonus is entered through the game's own state, not by replacing the scene. No line has
    // been won here, so the count has to be supplied before the state changes; the game then has
    // 60 frames to bring up the bonus screen.
    g_nBonusWinCount = kShortestBonusLine;
    SGameAccess::StateOf(dynamic_cast<CGameBase&>(*CScreen::Running())) = kState_BonusEnter;
    return UntilScreen(screenId, 60);
}

bool CDriver::Bonus(int count) {
    if (count < kShortestBonusLine || count > kLongestBonusLine)
        return Fail("a bonus line has 3 to 5 symbols");
    if (!IsRunning())
        return Fail("the game is not running");
    const int state = stage::State();
    // The states that cycle through wins are accepted too, so a bonus can follow a winning spin.
    const bool idle = state == kState_Idle || state == kState_IdleEnter || state == kState_CycleWinsEnter ||
                      state == kState_CycleWins;
    if (!stage::IsSlotScreen() || !IsSettled() || !idle)
        return Fail("this is no idle slot screen");
    if (!g_pCurrentMathModel || g_pCurrentMathModel->GetBonusRoundCount(count) <= 0)
        return Fail("this machine has no bonus for a line of " + std::to_string(count));

    // Worked out before StartBonus, while the game screen is still on stage. Its offset is 0, so
    // adding kBonusScreen gives the bonus of the same machine.
    const int bonusScreen = stage::Screen() + kBonusScreen;
    dynamic_cast<CSlotBase&>(*CScreen::Running()).StartBonus(count);
    return UntilScreen(bonusScreen, 60);
}
