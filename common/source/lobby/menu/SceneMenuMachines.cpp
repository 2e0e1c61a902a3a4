// What a tap on a machine leads to: its game, the offer to unlock it, or the level that it takes.
#include "lobby/menu/SceneMenu.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovTime.h"
#include "framework/net/JovReachability.h"
#include "lobby/menu/SpaceSaver.h"
#include "lobby/menu/pages/MachineSlots.h"
#include "shell/SceneChange.h"
#include "shell/SceneFactory.h"
#include "shell/TextColours.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

// Counted from the end of OnStateLoadGame, and leaves time for the sound that OpenMachine started
// to be heard before the scene is replaced.
constexpr float kLaunchSoundSeconds = 0.6f;

constexpr float kUnlockPauseSeconds = 0.5f;
constexpr float kLockFadeSeconds = 1;
// One x for each column, picked by m_unlockTarget % kMachinesPerRow. With three to a row, machine
// 4 is in column 4 % 3 = 1, so the wand goes to 480.
constexpr int kUnlockWandX[kMachinesPerRow] = {200, 480, 770};
constexpr int kUnlockWandY = 462;

// Works on a copy, so the title that players see keeps its spaces: "Lucky Seven" is logged as
// "Lucky_Seven".
std::string GetAnalyticsName(const sGameInfo& game) {
    std::string name = game.title;
    std::ranges::replace(name, ' ', '_');
    return name;
}

} // namespace

// The order of the tests matters. Maintenance comes first and so closes even a playable machine,
// and a waiting unlock is offered before the level overlay is considered. A tap that hit no
// machine gives a null game and changes nothing.
void CSceneMenu::LaunchGame(int index) {
    const sGameInfo* game = GetMachine(index);
    if (!game)
        return;

    if (game->downForMaintenance) {
        ShowNagPopup(kMenuPopup_Maintenance, m_state);
    } else if (IsPlayable(*game)) {
        OpenMachine(index);
    } else if (m_unlockTabWanted) {
        // Both buttons of the box call Return(), so the state to go back to is stored before the
        // box is opened.
        m_unlockBoxMachine = index;
        m_returnState = kMenuState_GamesMenuEnter;
        m_state = kMenuState_UnlockBoxEnter;
    } else {
        m_sounds.Play(kLobbySound_LockedMachine);
        m_levelOverlay.ShowLevelNeededOverlay(index);
    }
}

// The index must belong to a machine, as the pointer is not tested here; LaunchGame has done that.
// g_nCurrentGame is set first because the load states find their machine through it.
void CSceneMenu::OpenMachine(int index) {
    const sGameInfo& game = *GetMachine(index);
    g_nCurrentGame = index;
    if (game.installed && IsOnDevice(game)) {
        m_sounds.Play(kLobbySound_UnlockedMachine);
        DisableAllButtons();
        m_state = kMenuState_LoadGameEnter;
        return;
    }

    // Reached when the flag or the files are lacking. A machine flagged as installed goes to the
    // download state as it is; for one without the flag the connection is tested, and the pop-up's
    // state replaces the download's if there is none.
    m_state = kMenuState_DownloadMachineEnter;
    if (game.installed)
        return;
    JovDebugLog("Downloading '%s'\n", game.title);
    if (!CheckReachability()) {
        m_returnState = kMenuState_GamesMenuEnter;
        m_state = kMenuState_MachineNotInstalledPopupEnter;
    }
}

void CSceneMenu::OnStateLoadGameEnter() {
    sGameInfo& game = *GetMachine(g_nCurrentGame);
    JovDebugLog("Game '%s' selected\n", game.title);
    g_bAppEnteredForeground = false;
    g_bFromBonus = false;
    SetGame(g_nCurrentGame);
    // ChooseMachinesToRemove ranks downloads by this time, so entering a game moves it to the
    // front of those that are kept.
    game.lastPlayTime = GetTimeInSeconds();
    LogEvent("Entered", "Entered", GetAnalyticsName(game).c_str());
    m_state = kMenuState_LoadGame;
}

void CSceneMenu::OnStateLoadGame() {
    g_eNextScene = GetCurrentGameSceneEnum();
    // The state stays as it is, so the scene is asked for again the next time this state runs.
    if (g_eNextScene == kScene_Invalid)
        return;
    g_nSaveReels = {};
    UnloadMenuMusic();
    m_stateTimer = 0;
    m_state = kMenuState_LoadGameSndWait;
}

// OnStateLoadGame has set the timer to 0. With frames of 0.25 s it reads 0.25, 0.5 and 0.75, and
// the third frame goes on.
void CSceneMenu::OnStateLoadGameSndWait() {
    if ((m_stateTimer += m_frameTime) <= kLaunchSoundSeconds)
        return;
    // BuyButtonCallback does nothing in this state, so the store cannot be opened over the change
    // of scene that starts here.
    m_state = kMenuState_ExitMenuWait;
    g_bShowFirstTimeSale = true;
    ReplaceScene(CSceneChange::scene());
}

void CSceneMenu::CreateUnlockMachineMessageBox() {
    DisableAllButtons();
    m_state = kMenuState_UnlockBox;

    const sGameInfo* game = GetMachine(m_unlockBoxMachine);
    const char* features = GetMachineInfoText(m_unlockBoxMachine);
    const std::string title = JovFormat("Unlock %s?", game ? game->title : "machine");
    const std::string text = JovFormat("%s\nAre you sure you want to unlock this machine?", features ? features : "");

    m_messageBox.Open(this);
    if (m_messageBox.AddWindow(AppImage("ui_generic_window_big_blue.png"),
                               {kDesignCentreX, kDesignCentreY, kCentre, 1.2f}))
        SetColor(m_messageBox.AddLabel(title, "futura_gold_bold_64.fnt", {kDesignCentreX, 192}), kTextYellow);
    // The chain stops at the first part that fails, so the back button is added only after the
    // text and the okay button have been.
    if (m_messageBox.IsComplete() &&
        m_messageBox.AddLabel(text, "hatten_40_white_stroke_black.fnt", {kDesignCentreX, kDesignCentreY}) &&
        m_messageBox.AddButton("okay", {350, 544, kTopCentre}, Call(&CSceneMenu::UnlockMachineOkayButtonCallback)))
        m_messageBox.AddButton("back", {674, 544, kTopCentre}, Call(&CSceneMenu::UnlockMachineBackButtonCallback));
}

void CSceneMenu::UnlockMachineOkayButtonCallback(Sender) {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyUnlockMachineMessageBox();
    Return();

    // Taking the index out leaves kNoGame behind, so a second call ends at the next test and
    // spends no further unlock.
    const int index = std::exchange(m_unlockBoxMachine, kNoGame);
    if (index == kNoGame)
        return;
    m_sounds.Play(kLobbySound_UnlockMachine);
    UnlockMachine(index);

    // With two unlocks left the count drops to 1 and the tab is redrawn. With one left it drops to
    // 0, the tab goes, and LaunchGame answers later taps on locked machines with the level
    // overlay.
    m_unlockTabWanted = --g_nNumMachinesToUnlock > 0;
    if (m_unlockTabWanted)
        m_unlockTab.UpdateUnlockMachineTab();
    else
        m_unlockTab.DestroyUnlockMachineTab();

    const std::string name = GetAnalyticsName(*GetMachine(index));
    LogEvent(name.c_str());
    LogEvent("UserUnlockedGame", "UserUnlockedGame", name.c_str());
}

void CSceneMenu::UnlockMachineBackButtonCallback(Sender) {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyUnlockMachineMessageBox();
    Return();
}

// Both flags are cleared together. Were lockShown left set on an unlocked machine,
// FindUnlockTarget would choose it for the wand the next time the games menu is built.
void CSceneMenu::UnlockMachine(int index) {
    sGameInfo& game = *GetMachine(index);
    game.locked = false;
    game.lockShown = false;
    m_pages.UpdateMarks(index);
}

// A save may hold machines that are unlocked but still wear their lock. The last of them loses it to the wand.
void CSceneMenu::FindUnlockTarget() {
    // The walk runs from the last machine down. If machines 2 and 7 are unlocked but still show a
    // lock, 7 becomes the target and 2 loses its lock without a show.
    m_unlockTarget = kNoGame;
    for (int index = GetMaxGameEntries() - 1; index >= 0; --index) {
        sGameInfo& game = *GetMachine(index);
        if (game.locked || !game.lockShown)
            continue;
        if (m_unlockTarget != kNoGame) {
            game.lockShown = false;
            continue;
        }
        m_unlockTarget = index;
        // Turns the lobby to the target's page, so that the wand's work is in view. If a page held
        // six, machine 7 would be on page 7 / 6 = 1, counted from 0.
        g_nCurrentPages[g_nCurrentLobby] = index / kMachinesPerPage;
    }
}

void CSceneMenu::OnStateUnlockMachineEnter() {
    m_stateTimer = 0;
    m_unlockStep = eUnlockStep::Pause;
    m_state = kMenuState_UnlockMachine;
}

// Runs through a pause of half a second, the wave until the wand strikes, and a fade of one
// second. The wand is updated once a frame in every step, and its answer matters only during the
// wave.
void CSceneMenu::OnStateUnlockMachine() {
    m_stateTimer += m_frameTime;
    const bool struck = m_wand.Update();
    switch (m_unlockStep) {
    case eUnlockStep::Pause:
        if (m_stateTimer > kUnlockPauseSeconds) {
            m_wand.Wave(*this, kUnlockWandX[m_unlockTarget % kMachinesPerRow], kUnlockWandY);
            m_sounds.Play(kLobbySound_UnlockMachine);
            m_unlockStep = eUnlockStep::Wave;
        }
        break;
    case eUnlockStep::Wave:
        if (struck) {
            // The timer has run on through the wave, so it is set back here for the fade to start
            // from a full lock.
            m_stateTimer = 0;
            m_unlockStep = eUnlockStep::Fade;
        }
        break;
    case eUnlockStep::Fade:
        if (m_stateTimer < kLockFadeSeconds) {
            // A quarter of a second into the fade, left is 0.75 and the lock is drawn at three
            // quarters of kOpaque.
            const float left = 1 - m_stateTimer / kLockFadeSeconds;
            SetOpacity(m_pages.FindLock(m_unlockTarget), static_cast<uint8_t>(left * engine::kOpaque));
        } else {
            // Clearing the target lets pages turn again and keeps OnStateGamesMenu from sending
            // the menu straight back here.
            UnlockMachine(std::exchange(m_unlockTarget, kNoGame));
            m_state = kMenuState_GamesMenuEnter;
        }
        break;
    }
}

// The wand hands over the one-time unlock, which has been credited already.
void CSceneMenu::UpdateWandAward() {
    // The flag is taken as it is read, so one award starts one wave. OnStateGamesMenu returns
    // before this call while a machine waits to be unlocked, so the two uses of the wand do not
    // meet.
    if (std::exchange(m_wandAwardPending, false)) {
        m_wand.Wave(*this, 632, 24);
        PlayCommonSound(kCommonSound_HandWand);
    }
    if (m_wand.Update()) {
        m_unlockTab.UpdateUnlockMachineTab();
        m_wand.Sparkle(*this, 369, 56);
    }
}
