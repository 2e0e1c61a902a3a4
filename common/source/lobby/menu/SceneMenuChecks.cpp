// The first half of the start-up checks: the server's time and, every four hours, the status and update files.
#include "lobby/menu/SceneMenu.h"

#include "framework/core/JovTime.h"
#include "framework/net/JovReachability.h"
#include "lobby/menu/UpdateCheck.h"
#include "services/AppceleratorWrapper.h"
#include "state/Globals.h"

namespace {

// Takes the lobby from the server's time to the online status and on to the update file, each
// fetched through g_pAppcelerator and watched by polling its busy flag. SetFirstState decides
// after the time check whether the other two are due. One status pop-up and one timer serve the
// steps, and the pop-up stays open from the status check into the update check.
constexpr std::uint64_t kSecondsBetweenChecks = 4 * kSecondsPerHour;
constexpr float kLongestTimeWait = 6;
constexpr float kShortestStatusWait = 2;
constexpr float kLongestStatusWait = 20;

void Fetch(const char* name, eFileType kind) {
    if (g_pAppcelerator)
        g_pAppcelerator->DownloadFile(name, kind);
}

// A missing service counts as idle. Fetch does nothing then, and the waits end instead of hanging.
bool IsCloudIdle() {
    return !g_pAppcelerator || !g_pAppcelerator->m_bBusy;
}

} // namespace

void CSceneMenu::ShowUpdateSlotsPopup(const char* text) {
    DisableAllButtons();
    m_status.Show(*this, text);
    EnableScrollMachines(false);
}

void CSceneMenu::HideUpdateSlotsPopup() {
    EnableScrollMachines(true);
    m_status.Hide();
}

void CSceneMenu::OnStateCheckServerTimeEnter() {
    ShowUpdateSlotsPopup("CHECKING SERVER TIME");
    m_stateTimer = 0;
    Fetch(kTimeFile, kFileType_ServerTime);
    m_state = kMenuState_CheckServerTime;
}

void CSceneMenu::OnStateCheckServerTime() {
    m_stateTimer += m_frameTime;
    m_status.SetFraction(GetDownloadFraction());
    // Whether the file arrived is not looked at. After six seconds the lobby goes on without it.
    if (IsCloudIdle() || m_stateTimer > kLongestTimeWait)
        m_state = kMenuState_CheckServerTimeExit;
}

void CSceneMenu::OnStateCheckServerTimeExit() {
    HideUpdateSlotsPopup();
    SetFirstState();
}

void CSceneMenu::SetFirstState() {
    // The default, which stands when the checks are not due or the network cannot be reached.
    m_state = m_unlockTarget == kNoGame ? kMenuState_CheckForPurchaseEnter : kMenuState_UnlockMachineEnter;
    const std::uint64_t now = GetTimeInSeconds();
    // The subtraction is unsigned. A stored time later than now wraps round to a huge number, so
    // the checks run rather than being put off.
    if (now - g_dwCheckForUpdateTime < kSecondsBetweenChecks)
        return;

    UpdatePreviewLock();
    // Stamped before the network is tested, so an offline start also counts as a check and the
    // next comes four hours later.
    g_dwCheckForUpdateTime = now;
    if (CheckReachability()) {
        m_statusOkState = kMenuState_CheckForUpdateEnter;
        m_statusFailedState = kMenuState_CheckForPurchaseEnter;
        m_state = kMenuState_CheckOnlineStatusEnter;
    }
}

void CSceneMenu::OnStateCheckOnlineStatusEnter() {
    ShowUpdateSlotsPopup("CHECKING SERVER STATUS");
    m_stateTimer = 0;
    m_dash.ClearTickerTape();
    // Start-up has tested the network before coming here, while a download relies on this test.
    // The exit step is not reached on this path, so the pop-up and the ticker tape are put right
    // here.
    if (m_statusOkState == kMenuState_DownloadMachineEnter && !CheckReachability()) {
        HideUpdateSlotsPopup();
        m_dash.SelectTickerTape();
        m_state = kMenuState_NoInternetPopupEnter;
        return;
    }
    Fetch(kStatusFile, kFileType_Status);
    m_state = kMenuState_CheckOnlineStatus;
}

void CSceneMenu::OnStateCheckOnlineStatus() {
    m_stateTimer += m_frameTime;
    // For the first two seconds the bar follows the clock, not the download: at 0.5 seconds it
    // stands at a quarter. Even a file that arrives at once is held until then.
    if (m_stateTimer <= kShortestStatusWait)
        m_status.SetFraction(m_stateTimer / kShortestStatusWait);
    else if (IsCloudIdle() || m_stateTimer > kLongestStatusWait)
        m_state = kMenuState_CheckOnlineStatusExit;
}

void CSceneMenu::OnStateCheckOnlineStatusExit() {
    const bool online = g_pAppcelerator && g_pAppcelerator->m_bOnline;
    if (online)
        m_dash.LoadSaleStarBurst();
    m_state = online ? m_statusOkState : m_statusFailedState;
    // When the update check comes next, the pop-up stays up, because OnStateCheckForUpdateEnter
    // only changes its text.
    if (!online || m_state == kMenuState_DownloadMachineEnter)
        HideUpdateSlotsPopup();
    m_dash.SelectTickerTape();
}

void CSceneMenu::OnStateCheckForUpdateEnter() {
    DisableAllButtons();
    m_status.SetText("UPDATING SLOT MACHINES");
    Fetch(kUpdateFile, kFileType_Update);
    m_state = kMenuState_CheckForUpdate;
}

void CSceneMenu::OnStateCheckForUpdate() {
    m_status.SetFraction(GetDownloadFraction());
    if (IsCloudIdle())
        m_state = kMenuState_CheckForUpdateExit;
}

void CSceneMenu::OnStateCheckForUpdateExit() {
    HideUpdateSlotsPopup();
    if (g_pAppcelerator && g_pAppcelerator->m_bSuccess) {
        switch (GetUpdateNeed(*g_pAppcelerator)) {
        // A required update has no state to go on to, so closing its reminder does not lead into
        // the lobby. An optional one continues with the news.
        case kUpdate_Required: ShowNagPopup(kMenuPopup_UpdateRequired, kMenuState_None); break;
        case kUpdate_Available: ShowNagPopup(kMenuPopup_UpdateOptional, kMenuState_ShowNewsPopupEnter); break;
        case kUpdate_None: break;
        }
        RecordUpdateCheck(*g_pAppcelerator);
    }
    // Asks what is really open, so a reminder that did not appear cannot leave the lobby waiting
    // in Idle.
    m_state = IsPopupOpen() ? kMenuState_Idle : kMenuState_ShowNewsPopupEnter;
}

void CSceneMenu::OnStateNotOnlinePopupEnter() {
    m_pages.RestoreSelectedMachine();
    DisableAllButtons();
    CreateMessageBox("NETWORK ERROR", "Could not connect to servers.\nPlease try again", kMenuState_NotOnlinePopupExit);
    m_state = kMenuState_NotOnlinePopup;
}

void CSceneMenu::OnStateNoInternetPopupEnter() {
    DisableAllButtons();
    CreateMessageBox("", "Turn off Airplane Mode or\nuse Wi-Fi to access Internet", kMenuState_NoInternetPopupExit);
    m_state = kMenuState_NoInternetPopup;
}
