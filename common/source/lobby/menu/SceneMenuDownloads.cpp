// Fetching a machine that is not on the device, and removing those that have not been played for long.
#include "lobby/menu/SceneMenu.h"

#include "framework/core/JovTime.h"
#include "lobby/menu/SpaceSaver.h"
#include "lobby/menu/pages/MachineSlots.h"
#include "services/AppceleratorWrapper.h"
#include "state/Globals.h"

namespace {

// Downloads a machine by fetching its package list and watching the busy flag, then either
// launches the machine or reports the failure. The clean-up goes through the machines of all
// lobbies, removes those chosen beforehand and returns to the view the player was in. Both work on
// g_nCurrentGame and refresh the marks on the pages after a machine has come or gone.
constexpr float kIndicatorDegreesPerRow = 10;

} // namespace

// The index must belong to a real machine, as the result of GetMachine is used unchecked. The file
// name is the machine's code followed by the package list suffix.
void CSceneMenu::StartDownloadGame(int index) {
    const std::string packageList = std::string(GetMachine(index)->code) + kPackageListSuffix;
    if (g_pAppcelerator)
        g_pAppcelerator->DownloadFile(packageList.c_str(), kFileType_PackageList);
}

void CSceneMenu::OnStateDownloadMachineEnter() {
    DisableAllButtons();
    m_downloadOverlay.ShowDownloadMachineOverlay(*this, g_nCurrentGame);
    StartDownloadGame(g_nCurrentGame);
    m_state = kMenuState_DownloadMachine;
}

void CSceneMenu::OnStateDownloadMachine() {
    if (!g_pAppcelerator)
        return;
    m_downloadOverlay.SetFraction(GetDownloadFraction());
    if (!g_pAppcelerator->m_bBusy)
        m_state = kMenuState_DownloadMachineExit;
}

// A package list that names nothing is fetched without a fault, and has installed nothing.
void CSceneMenu::OnStateDownloadMachineExit() {
    // g_pAppcelerator needs no test here, because OnStateDownloadMachine moves on to this state
    // only when it is set.
    const bool installed = g_pAppcelerator->m_bSuccess && IsOnDevice(*GetMachine(g_nCurrentGame));
    m_state = installed ? kMenuState_DownloadMachineSuccessEnter : kMenuState_DownloadMachineFailedEnter;
}

void CSceneMenu::OnStateDownloadMachineSuccessEnter() {
    m_downloadOverlay.HideDownLoadMachineOverlay();
    // Done only once the new files are known to be on the device, so a failed download removes
    // nothing.
    RemoveOtherResolution(*GetMachine(g_nCurrentGame));
    m_state = kMenuState_DownloadMachineSuccess;
}

void CSceneMenu::OnStateDownloadMachineSuccess() {
    // The machine is recorded as installed before its marks are refreshed, so that they are drawn
    // from the new status.
    MarkInstalled(*GetMachine(g_nCurrentGame));
    m_pages.UpdateMarks(g_nCurrentGame);
    m_state = kMenuState_LoadGameEnter;
}

void CSceneMenu::OnStateDownloadMachineFailed() {
    m_downloadOverlay.HideDownLoadMachineOverlay();
    m_state = kMenuState_DownloadMachineFailedPopupEnter;
}

void CSceneMenu::OnStateDownloadMachineFailedPopupEnter() {
    DisableAllButtons();
    CreateMessageBox("DOWNLOAD ERROR", "A problem occurred during transfer.\nPlease try again later",
                     kMenuState_GamesMenuEnter);
    m_state = kMenuState_DownloadMachineFailedPopup;
}

void CSceneMenu::OnStateMachineNotInstalledPopupEnter() {
    DisableAllButtons();
    CreateMessageBox("Machine not installed", "Turn off Airplane Mode or\nuse Wi-Fi to download machine",
                     kMenuState_MachineNotInstalledPopupExit);
    m_state = kMenuState_MachineNotInstalledPopup;
}

void CSceneMenu::OnStateCleanUpEnter() {
    ChooseMachinesToRemove(GetTimeInSeconds());
    // Read after ChooseMachinesToRemove has run, as the flag tells whether there is work to do.
    if (g_bNeedCleanUp)
        DisableAllButtons();
    m_state = g_bNeedCleanUp ? kMenuState_CleanUp : kMenuState_CleanUpExit;
}

void CSceneMenu::OnStateCleanUp() {
    m_cleanUpIndicator.Open(this);
    engine::Node* indicator = m_cleanUpIndicator.AddWindow(AppCommonImage("ui_activity_indicator.png"),
                                                           {.x = kDesignCentreX, .y = kDesignCentreY});
    // The picture may be missing. The removal goes on without it, which is why the loop tests the
    // pointer again.
    if (indicator)
        indicator->setScale(FittedScale(1, kFit_Common).y);

    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (int row = 0; row < GetMaxGameEntries(lobby); ++row) {
            // Sets the angle outright: row 3 stands at 30 degrees, and each lobby starts again
            // from 0.
            if (indicator)
                indicator->setRotation(static_cast<float>(row) * kIndicatorDegreesPerRow);
            // CleanUpMachine has to stand first. With the lobby test in front, machines in the
            // other lobbies would never be removed. Only the current lobby has its marks
            // refreshed, since m_pages takes just a row.
            if (CleanUpMachine(GetGameInfo(lobby)[row]) && lobby == g_nCurrentLobby)
                m_pages.UpdateMarks(row);
        }
    }
    m_state = kMenuState_CleanUpExit;
}

void CSceneMenu::OnStateCleanUpExit() {
    m_cleanUpIndicator.Close();
    g_bNeedCleanUp = false;
    // The selected machine may be among those removed, so no selection is carried back into the
    // menu.
    g_nCurrentGame = kNoGame;
    m_state = g_nCurrentLobby == kLobby_Doors ? kMenuState_MainLobbyEnter : kMenuState_GamesMenuEnter;
}
