// The lobby: a carousel of four casino doors and, behind each, pages of machines, both under one dash.
//
// This class is the state machine and the buttons' handlers, a topic to each SceneMenu*.cpp. What is on the screen
// belongs to the parts in lobby/menu.
#pragma once

#include "lobby/menu/Doors.h"
#include "lobby/menu/LobbySounds.h"
#include "lobby/menu/MenuState.h"
#include "lobby/menu/dash/BonusDash.h"
#include "lobby/menu/dash/CountBadge.h"
#include "lobby/menu/dash/HelpBubble.h"
#include "lobby/menu/dash/LobbyDash.h"
#include "lobby/menu/dash/UnlockTab.h"
#include "lobby/menu/pages/HandWand.h"
#include "lobby/menu/pages/MachineOverlays.h"
#include "lobby/menu/pages/MachinePages.h"
#include "lobby/menu/pages/MachineSheen.h"
#include "lobby/menu/popups/Reminders.h"
#include "lobby/menu/popups/RewardPopup.h"
#include "lobby/menu/popups/StatusPopup.h"
#include "shell/Screen.h"

// Holds the lobby together as one state machine. m_state names the current step, RunState picks
// the work for it, and that work moves the lobby on by writing m_state again. While a pop-up waits
// for the player, the step to go to afterwards is kept in a second variable, such as m_returnState
// or m_messageBoxNextState. The doors, pages, dash and pop-ups are members held by value, so they
// last as long as the screen, and their buttons come back to the callbacks declared here.
class CSceneSocial;

class CSceneMenu : public CScreen {
public:
    using Sender = engine::MenuItem*;

    static engine::Scene* scene();

    CSceneMenu();
    ~CSceneMenu() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    void backKeyPressed() override;

    int ScreenId() const override { return kScene_Lobby; }
    int State() const override { return m_state; }

    // OnStateShowOneTimeUnlockMachineExit ends with this call and writes no state of its own, so
    // the next step is left to what happens here.
    void LaunchLobby(int lobby);
    // Does what a tap on the machine at a display index does.
    void LaunchGame(int index);
    void JumpToPage(int page);

    void DisableAllButtons();
    void EnableAllButtons();
    // Separate from the buttons. The status pop-up turns both off when it is shown, but
    // HideUpdateSlotsPopup gives back only the scrolling by its own calls.
    void EnableScrollMachines(bool allowed) { m_scrollAllowed = allowed; }

    // Closing the reminder or the box leads to the given state.
    void ShowNagPopup(eMenuPopup kind, eMenuState returnState);
    void HideNagPopup();
    // nextState is for the closing of the box, not for the wait. The start-up and download steps
    // write their own waiting state straight after this call, for example
    // kMenuState_NotOnlinePopup with kMenuState_NotOnlinePopupExit passed as nextState.
    bool CreateMessageBox(const char* title, const char* text, eMenuState nextState);
    // The unlock box lives in the same CPopup, so this closes whichever of the two is up.
    // m_messageBoxNextState is left as it was.
    void DestoryMessageBox() { m_messageBox.Close(); }

    // The dash's buttons.
    void BuyButtonCallback(Sender);
    void OptionsButtonCallback(Sender);
    void ShareCallback(Sender);
    void MoreGamesCallback(Sender);
    void CoinBonusCallback(Sender);
    void GamesMenuBackCallback(Sender);
    void LeftArrowButtonCallback(Sender sender);
    void RightArrowButtonCallback(Sender sender);
    void MenuHoldButtonCallback(Sender sender);

    // The reminders' buttons.
    void ClosePopupCallback(Sender);
    void PopupRateCallback(Sender);
    void PopupBuyCallback(Sender);
    void PopupFirstTimeSaleCoinsBuyCallback(Sender);
    void UpdateButtonCallback(Sender);
    void SelfPromoButtonCallback(Sender sender);
    void FacebookCallback(Sender);
    void TwitterCallback(Sender);
    void EmailCallback(Sender);

    // The other pop-ups' buttons.
    void MsgBoxOkayButtonCallback(Sender);
    void UnlockMachineOkayButtonCallback(Sender);
    void UnlockMachineBackButtonCallback(Sender);
    void CloseNewsPopupCallback(Sender sender);
    void ClosePreviewPopupCallback(Sender);
    void PlayPreviewPopupCallback(Sender);
    void CloseOneTimeUnlockMachinePopupPopupCallback(Sender);
    void CollectRewardBonusCallback(Sender);
    void CloseRewardBonusCallback(Sender);
    void PopupShareCallback(Sender);

    // Social features that no button leads to. This platform has no game network.
    void InboxCallback(Sender);
    void GamecenterCallback(Sender);
    void AchievementsCallback(Sender) {}
    void LeaderboardsCallback(Sender) {}
    void ShowGamecenterPopup() {}
    void HideGamecenterPopup() {}
    void UpdateShareButtons() {}
    void UpdateSharePopupButtons() {}
    // The dash's root is asked for at each call and not kept here, so the badge is given the root
    // the dash has at that moment.
    void ShowGiftIndicator(bool show) { m_giftBadge.Show(m_dash.Root(), show); }
    void HandleGiftIndicator() { m_giftBadge.Update(m_dash.Root()); }
    void ShowInboxIndicator(bool show) { m_inboxBadge.Show(m_dash.Root(), show); }
    void UpdateInboxIndicator() { m_inboxBadge.Update(m_dash.Root()); }
    void FBGiftCallback(const char* text);

private:
    using Handler = void (CSceneMenu::*)(Sender);

    // Binds the handler to this scene and leaves the sender as the one open argument. The result
    // holds a bare pointer to the scene, so it must not be called once the scene is gone.
    CPopup::Callback Call(Handler handler) { return std::bind_front(handler, this); }
    void RunState();
    // Goes to the stored state and empties the store in one step. With
    // kMenuState_ShowNewsPopupExit stored, m_state becomes that and m_returnState becomes None. A
    // second call without a new store would put None into m_state, a state in which RunState does
    // nothing.
    void Return() { m_state = std::exchange(m_returnState, kMenuState_None); }
    bool IsPopupOpen() const;
    // The share pop-up has a flag of its own, so this is the wider test. Use it where something
    // new must not open on top of sharing either.
    bool IsUnderPopup() const { return m_sharePopupOpen || IsPopupOpen(); }
    bool IsDownloading() const;
    bool IsLaunching() const;

    // The two views.
    SDashButtons GetDashButtons();
    void CreateMainLobby();
    void DestroyMainLobby();
    void CreateGamesMenu();
    void DestroyGamesMenu();
    void OnStateCreateMainLobby();
    void OnStateMainLobbyEnter();
    void OnStateMainLobby();
    void OnStateMainLobbyExit();
    void OnStateCreateGamesMenu();
    void OnStateGamesMenuEnter();
    void OnStateGamesMenu();
    void OnStateGamesMenuExit();
    void UpdateTimedSale();
    void UpdateDash();
    void UpdateCoinBonus();

    // Touches and turning pages.
    bool IsScrolling() const;
    void PressMachine(int index);
    void DragPages(engine::Vec2 point);
    void ReleasePages(float distance);
    void ReleaseDoors(float distance);
    void TapDoor(eDoor door);
    bool CanTurnPage() const;
    void OnPagesMoved();
    void CheckPageActions();
    void UpdateArrowButtons();

    // Launching and unlocking.
    void OpenMachine(int index);
    void OnStateLoadGameEnter();
    void OnStateLoadGame();
    void OnStateLoadGameSndWait();
    // Also runs as the handler of kMenuState_UnlockBoxEnter, though it is not named like the other
    // handlers.
    void CreateUnlockMachineMessageBox();
    void DestroyUnlockMachineMessageBox() { m_messageBox.Close(); }
    void UnlockMachine(int index);
    void FindUnlockTarget();
    void OnStateUnlockMachineEnter();
    void OnStateUnlockMachine();
    void UpdateWandAward();

    // Downloading and removing.
    void StartDownloadGame(int index);
    void OnStateDownloadMachineEnter();
    void OnStateDownloadMachine();
    void OnStateDownloadMachineExit();
    void OnStateDownloadMachineSuccessEnter();
    void OnStateDownloadMachineSuccess();
    void OnStateDownloadMachineFailed();
    void OnStateDownloadMachineFailedPopupEnter();
    void OnStateMachineNotInstalledPopupEnter();
    // OnStateMachineNotInstalledPopupEnter does not fill m_returnState, so whoever starts that
    // pop-up has to do it first. Otherwise the lobby would be left in None.
    void OnStateMachineNotInstalledPopupExit() { Return(); }
    void OnStateCleanUpEnter();
    void OnStateCleanUp();
    void OnStateCleanUpExit();

    // The start-up checks: first the cloud, then whatever there is to announce.
    void ShowUpdateSlotsPopup(const char* text);
    void HideUpdateSlotsPopup();
    void SetFirstState();
    // The usual split of a wait: the Enter handler shows the pop-up and starts the fetch, the
    // middle one runs each frame until the fetch ends or time runs out, and the Exit one tidies up
    // and picks the next step.
    void OnStateCheckServerTimeEnter();
    void OnStateCheckServerTime();
    void OnStateCheckServerTimeExit();
    void OnStateCheckOnlineStatusEnter();
    void OnStateCheckOnlineStatus();
    void OnStateCheckOnlineStatusExit();
    void OnStateCheckForUpdateEnter();
    void OnStateCheckForUpdate();
    void OnStateCheckForUpdateExit();
    void OnStateNotOnlinePopupEnter();
    // A failed connection goes straight to the loyalty reward and passes over the news and sale
    // steps.
    void OnStateNotOnlinePopupExit() { CheckForReward(kReward_Loyalty); }
    void OnStateNoInternetPopupEnter();
    void OnStateNoInternetPopupExit() { CheckForReward(kReward_Loyalty); }

    void OnStateShowNewsPopupEnter();
    void OnStateShowNewsLinkEnter();
    void OnStateShowNewsLink();
    void OnStateShowPresetSalePopupEnter();
    void OnStateCheckForStoreSale();
    void OnStateDisplayStoreSalePopupEnter();
    void OnStateDisplayStoreSalePopup();
    void OnStateShowPreviewPopupEnter();
    void OnStateCheckForPurchaseEnter();
    void OnStateDisplayPurchaseMessageEnter();
    void OnStateCheckForPurchaseExit();
    void OnStateShowFirstTimeSaleEnter();
    void OnStateShowOneTimeUnlockMachineEnter();
    void OnStateShowOneTimeUnlockMachineExit();

    // Pop-ups around a picture. Without the picture they show nothing and answer false.
    bool ShowGenericPopup(const std::string& picture, bool withLink, Handler handler);
    void HideGenericPopup();
    bool ShowNewsPopup(const char* picture, const char* link);
    // The three picture pop-ups close through the same function, so hiding one hides whichever is
    // up.
    void HideNewsPopup() { HideGenericPopup(); }
    bool ShowPreviewPopup(const char* picture);
    void HidePreviewPopup() { HideGenericPopup(); }
    bool ShowOneTimeUnlockMachinePopup();
    void HideOneTimeUnlockMachinePopup() { HideGenericPopup(); }
    void UpdatePreviewLock();

    // Reminders.
    void UpdateReminders();

    // The reward pop-up.
    void CheckForReward(eRewardKind kind);
    void OnStateRewardBonusEnter();
    void OnStateRewardBonusAwardEnter();
    void OnStateRewardBonusAward();
    void OnStateRewardBonusExit();

    // Sharing.
    void ShowSharePopup();
    void HideSharePopup();
    void OnStateShowSharePopup();
    void OnStateShowSharePopupIdle();
    void OnStateShowSharePopupExit();
    void BeginSharing(eLobbySound sound, const char* channel);

    eMenuState m_state = kMenuState_None;
    // Filled before a pop-up starts to wait and used up by Return.
    eMenuState m_returnState = kMenuState_None;
    eMenuState m_messageBoxNextState = kMenuState_None;
    // Where the online check leads. Both must be set before kMenuState_CheckOnlineStatusEnter:
    // start-up uses CheckForUpdateEnter and CheckForPurchaseEnter. The first also tells the check
    // that it was asked for by a download, when it is DownloadMachineEnter.
    eMenuState m_statusOkState = kMenuState_None;
    eMenuState m_statusFailedState = kMenuState_None;

    // The length of the current frame in seconds. The timed states add it to m_stateTimer.
    float m_frameTime = 0;
    // Shared by the timed states. Each must set it to zero on entry, or it starts with the time of
    // the wait before.
    float m_stateTimer = 0;
    float m_secondTimer = 0;
    float m_idleTimer = 0;

    bool m_buttonsEnabled = true;
    bool m_scrollAllowed = true;
    bool m_dragged = false;
    float m_touchStartX = 0;
    float m_lastTouchX = 0;

    CLobbySounds m_sounds;
    CLobbyDash m_dash;
    CBonusDash m_bonusDash;
    CHelpBubble m_coinBonusHelp{kLobbyHelp_CoinBonus};
    CHelpBubble m_earnCoinsHelp{kLobbyHelp_EarnCoins};
    CCountBadge m_giftBadge;
    CCountBadge m_inboxBadge;

    CDoors m_doors;
    CMachinePages m_pages;
    CMachineSheen m_sheen;
    CLevelNeededOverlay m_levelOverlay;
    CDownloadOverlay m_downloadOverlay;

    CUnlockTab m_unlockTab;
    CHandWand m_wand;
    bool m_unlockTabWanted = false;
    // Raised together with m_unlockTabWanted when the one-time unlock is granted, before the slots
    // lobby is launched.
    bool m_wandAwardPending = false;
    int m_unlockBoxMachine = kNoGame;
    // Any value but kNoGame makes SetFirstState start with the unlocking in place of the purchase
    // check.
    int m_unlockTarget = kNoGame; // the machine whose lock the wand is to take away
    enum class eUnlockStep { Pause, Wave, Fade } m_unlockStep = eUnlockStep::Pause;

    CStatusPopup m_status;
    CPopup m_messageBox; // also the unlock box
    CPopup m_genericPopup;
    CPopup m_cleanUpIndicator;
    // The scene is still being built when it hands itself over. Members declared further down,
    // such as m_reward, do not exist yet, so the constructor of CReminders may keep the reference
    // but must not touch them.
    CReminders m_reminders{*this};
    CRewardPopup m_reward;
    eRewardKind m_rewardKind = kReward_Silent;

    bool m_sharePopupOpen = false;
    CPopup m_shareFrame;
    // CSceneSocial is only declared in this header, so code that calls its members has to include
    // its full definition.
    engine::RefPtr<CSceneSocial> m_shareLayer;
};
