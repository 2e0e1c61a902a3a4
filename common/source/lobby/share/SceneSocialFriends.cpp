// The share layer's friends tab: logging in, the list, and gifts.
#include "lobby/share/SceneSocial.h"

#include "framework/core/JovString.h"
#include "state/Gifts.h"
#include "state/Globals.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kTabChangeSeconds = 0.5f;
constexpr float kLoadSeconds = 10;
constexpr float kFlightSeconds = 1;
constexpr int kFlightZ = 10;

struct SGiftKind {
    std::string_view name;
    int coins;
    const char* event;
};
constexpr SGiftKind kGiftKinds[] = {{"Coin", 50, "Gift_ReceivedCoins"}, {"CustomCoin", 200, "Gift_ReceivedCustomCoins"}};

} // namespace

void CSceneSocial::SetState(eState state) {
    m_state = state;
    m_timer = 0;
}

void CSceneSocial::update(float dt) {
    m_timer += dt;
    switch (m_state) {
    case kState_Idle: return OnState_Idle();
    case kState_LoadFriendsEnter: DisplayLogin(); return SetState(kState_Idle);
    case kState_LoadFriends: return SetState(kState_WaitLoadFriendsEnter);
    case kState_WaitLoadFriendsEnter: m_friends.reset(); return SetState(kState_WaitLoadFriends);
    case kState_WaitLoadFriends: return OnState_WaitLoadFriends();
    case kState_DisplayFriendsEnter: DisplayFriendsList(); return SetState(kState_DisplayFriends);
    case kState_DisplayFriends: return SetState(kState_Idle);
    case kState_WaitEnter: return SetState(kState_Wait);
    case kState_Wait:
        if (m_timer >= kTabChangeSeconds)
            SetState(kState_WaitExit);
        return;
    case kState_WaitExit: return SetState(m_nextState);
    }
}

void CSceneSocial::OnState_Idle() {
    if (std::exchange(m_giftsSeen, g_nNumGiftsReceived) != g_nNumGiftsReceived)
        m_friendsList.Refresh();
}

void CSceneSocial::OnState_WaitLoadFriends() {
    if (m_friends) {
        SetState(kState_DisplayFriendsEnter);
    } else if (m_timer > kLoadSeconds) {
        OpenTab("FAILED TO LOAD FRIENDS");
        SetState(kState_Idle);
    }
}

void CSceneSocial::FriendsTabButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyTab();
    m_nextState = kState_LoadFriendsEnter;
    SetState(kState_WaitEnter);
}

void CSceneSocial::DisplayLogin() {
    OpenTab(g_bDisableFacebook ? "FB SUPPORT IS TEMPORARILY DISABLED FOR THIS BUILD."
                               : "CONNECT TO FACEBOOK TO SEND AND RECEIVE GIFTS WITH YOUR FRIENDS");
    SetEnabled(m_tab.AddButton(AppButtonArtWithDisabled("fb_connect"), {kDesignCentreX, 350, kTopCentre},
                               [this](auto*) { FBLoginButtonCallback(); }),
               !g_bDisableFacebook);
}

void CSceneSocial::FBLoginButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyTab();
    SetState(kState_LoadFriends);
}

void CSceneSocial::FBFriendsLoadedCallback(std::vector<SFriend> friends) {
    m_friends = std::move(friends);
}

void CSceneSocial::DisplayFriendsList() {
    m_friendsList.Show(
        *this, *m_friends,
        {
            .invite = [this] { m_request = ""; },
            .sendGift = [this](const std::string& id) { m_request = id; },
            .collectGift = [this](const std::string& id, engine::Vec2 button) { CollectButtonCallback(id, button); },
        });
}

void CSceneSocial::FBGiftSentCallback(const char* id) {
    LogEvent("Gift_SentCoins");
    AddSentGiftEntry(id);
    m_friendsList.Refresh();
}

void CSceneSocial::CollectButtonCallback(const std::string& id, engine::Vec2 button) {
    const std::string* text = FindGiftFromFriend(id);
    const SGiftFields gift = text ? SplitGift(*text) : SGiftFields{};
    const auto kind = std::ranges::find(kGiftKinds, gift.kind, &SGiftKind::name);
    if (kind == std::end(kGiftKinds))
        return;
    LogEvent(kind->event);
    RemoveGift(std::string(gift.id).c_str());

    FinishCollecting();
    m_coinsInFlight = kind->coins;
    m_flyingGift =
        AddLabel(this, JovFormat("$%d.00", kind->coins), AppFont("hatten_white_42.fnt"), {.scale = 2, .z = kFlightZ});
    if (!m_flyingGift)
        return FinishCollecting();
    m_flyingGift->setPosition(button);
    const engine::Vec2 size = FittedScale(1, kFit_Common);
    using namespace engine::act;
    m_flyingGift->runAction(sequence({
        spawn({moveTo(kFlightSeconds, JovDesignToScreen(190, 60)),
                       scaleTo(kFlightSeconds, size.x, size.y)}),
        call([this] { FinishCollecting(); }),
    }));
}

// Also when the flight is cut short, as the gift has already left the list.
void CSceneSocial::FinishCollecting() {
    g_nCreditsAvailable += std::exchange(m_coinsInFlight, 0) * kHundredths;
    Remove(m_flyingGift);
}

bool CSceneSocial::touchBegan(const engine::Touch& touch) {
    m_dragStartY = JovScreenToDesign(touch.location).y;
    m_dragStartRow = m_friendsList.FirstShown();
    return true;
}

void CSceneSocial::touchMoved(const engine::Touch& touch) {
    const float raised = m_dragStartY - JovScreenToDesign(touch.location).y;
    m_friendsList.ScrollTo(m_dragStartRow + static_cast<int>(raised / CFriendsList::kRowPitch));
}
