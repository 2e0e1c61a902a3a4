// What the lobby does in a frame of each state.
#include "lobby/menu/SceneMenu.h"

// Looks at m_state once and runs the one piece of work that belongs to it, so a state written by a
// handler is acted on at the next call, not in the same one. The start-up chain can be read from
// the cases: news, preset sale, store sale, preview, purchase, first-time sale and one-time
// unlock, with reminders and rewards able to turn it aside. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a new state that was not added
// here.
void CSceneMenu::RunState() {
    switch (m_state) {
    case kMenuState_UnlockMachineEnter: OnStateUnlockMachineEnter(); break;
    case kMenuState_UnlockMachine: OnStateUnlockMachine(); break;
    // A finished download arrives here too, so a machine that has just been fetched is launched
    // without another tap.
    case kMenuState_LoadGameEnter: OnStateLoadGameEnter(); break;
    case kMenuState_LoadGame: OnStateLoadGame(); break;
    case kMenuState_LoadGameSndWait: OnStateLoadGameSndWait(); break;
    case kMenuState_DownloadMachineEnter: OnStateDownloadMachineEnter(); break;
    case kMenuState_DownloadMachine: OnStateDownloadMachine(); break;
    case kMenuState_DownloadMachineExit: OnStateDownloadMachineExit(); break;
    case kMenuState_DownloadMachineSuccessEnter: OnStateDownloadMachineSuccessEnter(); break;
    case kMenuState_DownloadMachineSuccess: OnStateDownloadMachineSuccess(); break;
    case kMenuState_DownloadMachineFailed: OnStateDownloadMachineFailed(); break;
    case kMenuState_DownloadMachineFailedPopupEnter: OnStateDownloadMachineFailedPopupEnter(); break;
    case kMenuState_CheckForPurchaseEnter: OnStateCheckForPurchaseEnter(); break;
    // Reached in two ways: directly when nothing was bought, and through the thank-you box when
    // something was.
    case kMenuState_CheckForPurchaseExit: OnStateCheckForPurchaseExit(); break;
    case kMenuState_DisplayPurchaseMessageEnter: OnStateDisplayPurchaseMessageEnter(); break;
    // Shared by start-up and downloads. m_statusOkState and m_statusFailedState decide where it
    // comes out.
    case kMenuState_CheckOnlineStatusEnter: OnStateCheckOnlineStatusEnter(); break;
    case kMenuState_CheckOnlineStatus: OnStateCheckOnlineStatus(); break;
    case kMenuState_CheckOnlineStatusExit: OnStateCheckOnlineStatusExit(); break;
    case kMenuState_CheckForUpdateEnter: OnStateCheckForUpdateEnter(); break;
    case kMenuState_CheckForUpdate: OnStateCheckForUpdate(); break;
    case kMenuState_CheckForUpdateExit: OnStateCheckForUpdateExit(); break;
    case kMenuState_CheckServerTimeEnter: OnStateCheckServerTimeEnter(); break;
    case kMenuState_CheckServerTime: OnStateCheckServerTime(); break;
    case kMenuState_CheckServerTimeExit: OnStateCheckServerTimeExit(); break;
    case kMenuState_NotOnlinePopupEnter: OnStateNotOnlinePopupEnter(); break;
    case kMenuState_NotOnlinePopupExit: OnStateNotOnlinePopupExit(); break;
    case kMenuState_NoInternetPopupEnter: OnStateNoInternetPopupEnter(); break;
    case kMenuState_NoInternetPopupExit: OnStateNoInternetPopupExit(); break;
    case kMenuState_CheckForStoreSale: OnStateCheckForStoreSale(); break;
    case kMenuState_DisplayStoreSalePopupEnter: OnStateDisplayStoreSalePopupEnter(); break;
    // Unlike the other sale pop-ups, this one has a handler while it is open, which polls for its
    // closing.
    case kMenuState_DisplayStoreSalePopup: OnStateDisplayStoreSalePopup(); break;
    case kMenuState_ShowNewsPopupEnter: OnStateShowNewsPopupEnter(); break;
    case kMenuState_ShowNewsLinkEnter: OnStateShowNewsLinkEnter(); break;
    case kMenuState_ShowNewsLink: OnStateShowNewsLink(); break;
    case kMenuState_ShowPresetSalePopupEnter: OnStateShowPresetSalePopupEnter(); break;
    case kMenuState_ShowPreviewPopupEnter: OnStateShowPreviewPopupEnter(); break;
    // The one state here whose handler does not follow the OnState naming. The box then waits in
    // kMenuState_UnlockBox.
    case kMenuState_UnlockBoxEnter: CreateUnlockMachineMessageBox(); break;
    case kMenuState_ShowSharePopup: OnStateShowSharePopup(); break;
    case kMenuState_ShowSharePopupIdle: OnStateShowSharePopupIdle(); break;
    case kMenuState_ShowSharePopupExit: OnStateShowSharePopupExit(); break;
    case kMenuState_ShowFirstTimeSaleEnter: OnStateShowFirstTimeSaleEnter(); break;
    case kMenuState_ShowOneTimeUnlockMachineEnter: OnStateShowOneTimeUnlockMachineEnter(); break;
    // Runs whether or not the pop-up was shown, and is where the credit is given.
    case kMenuState_ShowOneTimeUnlockMachineExit: OnStateShowOneTimeUnlockMachineExit(); break;
    case kMenuState_RewardBonusEnter: OnStateRewardBonusEnter(); break;
    case kMenuState_RewardBonusAwardEnter: OnStateRewardBonusAwardEnter(); break;
    case kMenuState_RewardBonusAward: OnStateRewardBonusAward(); break;
    case kMenuState_RewardBonusExit: OnStateRewardBonusExit(); break;
    case kMenuState_CleanUpEnter: OnStateCleanUpEnter(); break;
    case kMenuState_CleanUp: OnStateCleanUp(); break;
    case kMenuState_CleanUpExit: OnStateCleanUpExit(); break;
    case kMenuState_MachineNotInstalledPopupEnter: OnStateMachineNotInstalledPopupEnter(); break;
    // Goes to whatever m_returnState holds, so the next state cannot be read from this switch.
    case kMenuState_MachineNotInstalledPopupExit: OnStateMachineNotInstalledPopupExit(); break;
    case kMenuState_CreateMainLobby: OnStateCreateMainLobby(); break;
    case kMenuState_MainLobbyEnter: OnStateMainLobbyEnter(); break;
    case kMenuState_MainLobby: OnStateMainLobby(); break;
    case kMenuState_MainLobbyExit: OnStateMainLobbyExit(); break;
    case kMenuState_CreateGamesMenu: OnStateCreateGamesMenu(); break;
    case kMenuState_GamesMenuEnter: OnStateGamesMenuEnter(); break;
    case kMenuState_GamesMenu: OnStateGamesMenu(); break;
    case kMenuState_GamesMenuExit: OnStateGamesMenuExit(); break;

    // These only move on.
    case kMenuState_IdleEnter: m_state = kMenuState_Idle; break;
    // A failed download takes one state per frame: this one, then Failed, which removes the
    // overlay, then FailedPopupEnter, which opens the box. The box leads back to the games menu.
    case kMenuState_DownloadMachineFailedEnter: m_state = kMenuState_DownloadMachineFailed; break;
    // Goes to the exit of the purchase check and not to its start, since the purchase has already
    // been used up.
    case kMenuState_DisplayPurchaseMessageExit: m_state = kMenuState_CheckForPurchaseExit; break;
    case kMenuState_CheckForStoreSaleEnter: m_state = kMenuState_CheckForStoreSale; break;
    // Both a sale that was not due and one that has been closed come through here on the way to
    // the preview.
    case kMenuState_CheckForStoreSaleExit: m_state = kMenuState_ShowPreviewPopupEnter; break;
    case kMenuState_DisplayStoreSalePopupExit: m_state = kMenuState_CheckForStoreSaleExit; break;
    case kMenuState_ShowNewsPopupExit: m_state = kMenuState_ShowPresetSalePopupEnter; break;
    case kMenuState_ShowPresetSalePopupExit: m_state = kMenuState_CheckForStoreSaleEnter; break;
    // Here the announcements join the shorter path that SetFirstState takes when no checks are
    // due.
    case kMenuState_ShowPreviewPopupExit: m_state = kMenuState_CheckForPurchaseEnter; break;
    case kMenuState_ShowSharePopupEnter: m_state = kMenuState_ShowSharePopup; break;
    // The one-time unlock is looked at only after the first-time sale. If the purchase step goes
    // to the reward instead, this link is not taken.
    case kMenuState_ShowFirstTimeSaleExit: m_state = kMenuState_ShowOneTimeUnlockMachineEnter; break;
    case kMenuState_ErrorMessageEnter: m_state = kMenuState_ErrorMessage; break;
    // Ends in ErrorWait, which has no work of its own, so something outside this switch has to
    // lead out of it.
    case kMenuState_ErrorMessage: m_state = kMenuState_ErrorWait; break;
    case kMenuState_CreateMainLobbyEnter: m_state = kMenuState_CreateMainLobby; break;
    case kMenuState_CreateGamesMenuEnter: m_state = kMenuState_CreateGamesMenu; break;

    // These wait for a button, or for the next screen.
    case kMenuState_None:
    // Nothing here changes m_state. A button, a closing pop-up or another screen has to do it, so
    // a state belongs in this group only if such a way out exists.
    case kMenuState_Idle:
    case kMenuState_DownloadMachineFailedPopup:
    case kMenuState_DisplayPurchaseMessage:
    case kMenuState_NotOnlinePopup:
    case kMenuState_NoInternetPopup:
    case kMenuState_ShowNewsPopup:
    case kMenuState_ShowPresetSalePopup:
    case kMenuState_ShowPreviewPopup:
    case kMenuState_UnlockBox:
    case kMenuState_ShowFirstTimeSale:
    case kMenuState_ShowOneTimeUnlockMachine:
    case kMenuState_RewardBonusWait:
    case kMenuState_ErrorWait:
    case kMenuState_ExitMenuWait:
    case kMenuState_MachineNotInstalledPopup: break;
    }
}
