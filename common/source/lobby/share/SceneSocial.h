// The layer that the lobby lays over itself for sharing the app. The lobby goes on advancing the clock beneath it.
//
// Its second tab, of friends and their gifts, needs a social network that no host offers: no button opens it.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "lobby/share/FriendsList.h"
#include "platform/engine/Layer.h"

#include <optional>

class CSceneSocial : public engine::Layer {
public:
    // While shown, the layer keeps from its host every touch that no button takes.
    void ShowPopup(engine::Layer* host);
    void DestroyPopup();

    void FriendsTabButtonCallback();
    void ShareTabButtonCallback();

    // The host's reports.
    void FBFriendsLoadedCallback(std::vector<SFriend> friends = {});
    void FBGiftSentCallback(const char* id);

    // What the player last asked of the host: a friend's id for a gift, an empty one for an invitation.
    const std::optional<std::string>& GetRequest() const { return m_request; }

    void update(float dt) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;

private:
    enum eState {
        kState_Idle = 1,
        kState_LoadFriendsEnter = 2,
        kState_LoadFriends = 3,
        kState_WaitLoadFriendsEnter = 4,
        kState_WaitLoadFriends = 5,
        kState_DisplayFriendsEnter = 6,
        kState_DisplayFriends = 7,
        kState_WaitEnter = 8,
        kState_Wait = 9,
        kState_WaitExit = 10,
    };

    // Starts the state's timer too.
    void SetState(eState state);
    void OnState_Idle();
    void OnState_LoadFriendsEnter();
    void OnState_WaitLoadFriendsEnter();
    void OnState_WaitLoadFriends();
    void OnState_DisplayFriendsEnter();
    void OnState_DisplayFriends();
    void OnState_Wait();

    void OpenTab(const char* headline);
    void CreateShareTab();
    void DestroyShareTab();
    void DisplayLogin();
    void DisplayFriendsList();
    void DestroyFriendsTab();

    void BeginSharing(const char* channel);
    void FacebookCallback();
    void TwitterCallback();
    void EmailCallback();
    void TextCallback();

    void FBLoginButtonCallback();
    void InviteButtonCallback() { m_request = ""; }
    void GiftButtonCallback(const std::string& id) { m_request = id; }
    void CollectButtonCallback(const std::string& id, engine::Vec2 button);
    void FinishCollecting();

    eState m_state = kState_Idle;
    eState m_nextState = kState_Idle; // after the wait
    float m_timer = 0;

    engine::Layer* m_host = nullptr;
    engine::Menu* m_tabMenu = nullptr; // empty, for as long as there is but one tab to offer
    CPopup m_tab;
    CSoundHandle m_shareSound;

    std::optional<std::vector<SFriend>> m_friends; // once the host has reported them
    CFriendsList m_friendsList;
    std::optional<std::string> m_request;
    int m_giftsSeen = 0;
    float m_dragStartY = 0;
    int m_dragStartRow = 0;

    engine::Label* m_flyingGift = nullptr;
    int m_coinsInFlight = 0;
};
