// The lobby's life: entering, the frame, the back key and leaving.
#include "lobby/menu/SceneMenu.h"

#include "framework/core/JovTime.h"
#include "lobby/share/SceneSocial.h"
#include "platform/engine/Director.h"
#include "state/Gifts.h"
#include "state/Globals.h"
#include "state/Inbox.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kCoinBonusCap = 200000;

void InstallBuiltInKeno() {
    // Needs at least one game in the keno lobby, since front() on an empty list is undefined.
    sGameInfo& keno = GetLobbyGames(kLobby_Keno).front();
    if (keno.builtIn && !keno.installed) {
        keno.needsRemoval = false;
        keno.installed = true;
    }
}

} // namespace

engine::Scene* CSceneMenu::scene() {
    return MakeScene<CSceneMenu>();
}

CSceneMenu::CSceneMenu() : m_giftBadge(g_nNumGiftsReceived, 92, 682), m_inboxBadge(g_nNumInboxMessages, 644, 18) {}

CSceneMenu::~CSceneMenu() = default;

bool CSceneMenu::init() {
    ResetFreeCoins(GetCurrentDay());
    m_unlockTabWanted = g_nNumMachinesToUnlock > 0;
    g_nMaxBonusCredits = kCoinBonusCap;
    setBackKeyEnabled(true);
    return true;
}

void CSceneMenu::onEnter() {
    CScreen::onEnter();
    LoadMenuMusic();
    g_nLastCreditsWon = 0;
    m_sounds.Create();
    enableTouches();
    // Comes before LaunchLobby(), so that the lobby already finds the keno game installed.
    InstallBuiltInKeno();

    // With game entries present the player goes straight back to the current lobby; otherwise the
    // scene starts at the doors and checks the server's time.
    if (GetMaxGameEntries() > 0) {
        LaunchLobby(g_nCurrentLobby);
    } else {
        g_nCurrentLobby = kLobby_Doors;
        CreateMainLobby();
        m_state = kMenuState_CheckServerTimeEnter;
    }
    PlayMenuMusic();
    scheduleUpdate();
}

void CSceneMenu::onExit() {
    // Frames and touches are stopped first, so neither can reach the views being destroyed below.
    unscheduleUpdate();
    disableTouches();
    m_sounds.Destroy();
    DestroyGamesMenu();
    DestroyMainLobby();
    CScreen::onExit();
}

void CSceneMenu::update(float dt) {
    AdvanceServerClock(dt);
    // The server clock gets the real time and the timers a limited one: after a stall of several
    // seconds the clock keeps up, while animations advance by no more than kJovLongestFrame.
    m_frameTime = std::min(dt, kJovLongestFrame);
    m_secondTimer += m_frameTime;
    m_idleTimer += m_frameTime;

    m_levelOverlay.Update(m_frameTime);
    CheckPageActions();
    RunState();
}

void CSceneMenu::backKeyPressed() {
    if (!g_bAllowBackNav)
        return;
    // At the doors, back saves and ends the program. Inside a lobby it returns to the doors' side,
    // unless a popup, a download or a launch is in progress.
    if (g_nCurrentLobby == kLobby_Doors) {
        SavePlayer();
        engine::Director::shared().end();
    } else if (!IsPopupOpen() && !m_messageBox.IsOpen() && !m_cleanUpIndicator.IsOpen() && !IsDownloading() &&
               !IsLaunching()) {
        GamesMenuBackCallback(nullptr);
    }
}

void CSceneMenu::DisableAllButtons() {
    m_buttonsEnabled = false;
    m_dash.EnableButtons(false);
    m_bonusDash.SetEnabled(false);
}

void CSceneMenu::EnableAllButtons() {
    m_buttonsEnabled = true;
    m_dash.EnableButtons(true);
    m_bonusDash.SetEnabled(true);
    // Runs last because the whole arrow menu has just been enabled, while each arrow has a state
    // of its own.
    UpdateArrowButtons();
}

bool CSceneMenu::IsPopupOpen() const {
    return m_reminders.IsShown() || m_genericPopup.IsOpen() || m_reward.IsShown();
}

// By now the lobby's music has stopped for the machine.
bool CSceneMenu::IsLaunching() const {
    // Relies on the order of the enumerators: a state inserted between these two counts as
    // launching.
    return (m_state >= kMenuState_LoadGameEnter && m_state <= kMenuState_LoadGameSndWait) ||
           m_state == kMenuState_ExitMenuWait;
}

bool CSceneMenu::IsDownloading() const {
    // The failure popup belongs to the range, so back stays blocked until it is dismissed.
    return m_state >= kMenuState_DownloadMachineEnter && m_state <= kMenuState_DownloadMachineFailedPopup;
}
