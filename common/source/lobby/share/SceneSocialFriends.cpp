// The share layer's friends tab: logging in, the list, and gifts.
#include "lobby/share/SceneSocial.h"

#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "lobby/menu/SceneMenu.h"
#include "state/Gifts.h"
#include "state/Globals.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kTabChangeSeconds = 0.5f;
constexpr float kLoadSeconds = 10;
constexpr float kFlightSeconds = 1;
constexpr int kFlightZ = 10;

// Ties the kind named in a gift's text to the coins it pays and the event it logs. A gift of a
// kind that has no entry here cannot be collected.
struct SGiftKind {
    std::string_view name;
    int coins;
    const char* event;
};
constexpr SGiftKind kGiftKinds[] = {{"Coin", 50, "Gift_ReceivedCoins"},
                                    {"CustomCoin", 200, "Gift_ReceivedCustomCoins"}};

} // namespace

// Restarting the timer lets each timed state compare m_timer directly with its own limit.
void CSceneSocial::SetState(eState state) {
    m_state = state;
    m_timer = 0;
}

// Runs one state per frame, so a state set by a handler acts on the next update. Opening the
// friends tab goes through WaitEnter, Wait and WaitExit to LoadFriendsEnter, which shows the login
// and idles. The login button then leads from LoadFriends through the wait for the host's report
// to DisplayFriends, and back to idle.
void CSceneSocial::update(float dt) {
    m_timer += dt;
    switch (m_state) {
    case kState_Idle: return OnState_Idle();
    case kState_LoadFriendsEnter: return OnState_LoadFriendsEnter();
    case kState_LoadFriends: return SetState(kState_WaitLoadFriendsEnter);
    case kState_WaitLoadFriendsEnter: return OnState_WaitLoadFriendsEnter();
    case kState_WaitLoadFriends: return OnState_WaitLoadFriends();
    case kState_DisplayFriendsEnter: return OnState_DisplayFriendsEnter();
    case kState_DisplayFriends: return OnState_DisplayFriends();
    case kState_WaitEnter: return SetState(kState_Wait);
    case kState_Wait: return OnState_Wait();
    case kState_WaitExit: return SetState(m_nextState);
    }
}

void CSceneSocial::OnState_Idle() {
    // The exchange stores the new count while comparing the old one, so a change from 3 to 5
    // refreshes the list once and the next frame finds 5 equal to 5.
    if (std::exchange(m_giftsSeen, g_nNumGiftsReceived) != g_nNumGiftsReceived)
        m_friendsList.UpdateAllFacebookEntries();
}

void CSceneSocial::OnState_LoadFriendsEnter() {
    DisplayLogin();
    JovSetMenuEnabled(m_tabMenu, true);
    SetState(kState_Idle);
}

void CSceneSocial::OnState_WaitLoadFriendsEnter() {
    // Drops the list of an earlier load, so that only a report arriving after this step ends the
    // wait.
    m_friends.reset();
    SetState(kState_WaitLoadFriends);
}

void CSceneSocial::OnState_WaitLoadFriends() {
    // Tests whether a report came, not whether it holds anyone: an empty list counts as loaded. It
    // is tested before the time limit, so a report on the last frame still wins.
    if (m_friends) {
        SetState(kState_DisplayFriendsEnter);
    } else if (m_timer > kLoadSeconds) {
        OpenTab("FAILED TO LOAD FRIENDS");
        JovSetMenuEnabled(m_tabMenu, true);
        SetState(kState_Idle);
    }
}

void CSceneSocial::OnState_DisplayFriendsEnter() {
    // The list is present here, as this state is entered only after the wait has found it.
    m_friendsList.LoadFriendsData(*m_friends);
    DisplayFriendsList();
    SetState(kState_DisplayFriends);
}

void CSceneSocial::OnState_DisplayFriends() {
    // The host is known only as a layer, so the cast skips this for a host that is not the lobby
    // menu.
    if (auto* lobby = dynamic_cast<CSceneMenu*>(m_host))
        lobby->UpdateShareButtons();
    JovSetMenuEnabled(m_tabMenu, true);
    SetState(kState_Idle);
}

void CSceneSocial::OnState_Wait() {
    if (m_timer >= kTabChangeSeconds)
        SetState(kState_WaitExit);
}

void CSceneSocial::FriendsTabButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyShareTab();
    m_friendsList.Hide();
    JovSetMenuEnabled(m_tabMenu, false);
    // Read by the WaitExit state once the half-second pause is over.
    m_nextState = kState_LoadFriendsEnter;
    SetState(kState_WaitEnter);
}

void CSceneSocial::DestroyFriendsTab() {
    m_friendsList.Hide();
    m_tab.Close();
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
    DestroyFriendsTab();
    JovSetMenuEnabled(m_tabMenu, false);
    SetState(kState_LoadFriends);
}

void CSceneSocial::FBFriendsLoadedCallback(std::vector<SFriend> friends) {
    m_friends = std::move(friends);
}

// Inviting and sending only record a request, which the host reads through GetRequest; collecting
// is carried out by this layer itself.
void CSceneSocial::DisplayFriendsList() {
    m_friendsList.Show(*this, {
                                  .invite = [this] { InviteButtonCallback(); },
                                  .sendGift = [this](const std::string& id) { GiftButtonCallback(id); },
                                  .collectGift = [this](const std::string& id,
                                                        engine::Vec2 button) { CollectButtonCallback(id, button); },
                              });
}

void CSceneSocial::FBGiftSentCallback(const char* id) {
    LogEvent("Gift_SentCoins");
    AddSentGiftEntry(id);
    m_friendsList.UpdateAllFacebookEntries();
}

void CSceneSocial::CollectButtonCallback(const std::string& id, engine::Vec2 button) {
    const std::string* text = FindGiftFromFriend(id);
    // A gift that is not found gives default fields, so it leaves by the same early return as an
    // unknown kind, with nothing logged or removed.
    const SGiftFields gift = text ? SplitGift(*text) : SGiftFields{};
    const auto kind = std::ranges::find(kGiftKinds, gift.kind, &SGiftKind::name);
    if (kind == std::end(kGiftKinds))
        return;
    LogEvent(kind->event);
    RemoveGift(std::string(gift.id).c_str());

    // There is one label and one amount for flights, so an earlier gift must be credited before
    // both are overwritten.
    FinishCollecting();
    m_coinsInFlight = kind->coins;
    m_flyingGift =
        AddLabel(this, JovFormat("$%d.00", kind->coins), AppFont("hatten_white_42.fnt"), {.scale = 2, .z = kFlightZ});
    // Without a label there is no animation to end in the credit, so the coins are added at once.
    if (!m_flyingGift)
        return FinishCollecting();
    m_flyingGift->setPosition(button);
    const engine::Vec2 size = FittedScale(1, kFit_Common);
    using namespace engine::act;
    // The label shrinks from scale 2 while it moves, and the credit comes only when both actions
    // are done.
    m_flyingGift->runAction(sequence({
        spawn({moveTo(kFlightSeconds, JovDesignToScreen(190, 60)), scaleTo(kFlightSeconds, size.x, size.y)}),
        call([this] { FinishCollecting(); }),
    }));
}

// Also when the flight is cut short, as the gift has already left the list.
void CSceneSocial::FinishCollecting() {
    // Taking the amount and leaving zero makes a repeated call add nothing. A 50-coin gift adds 50
    // * kHundredths.
    g_nCreditsAvailable += std::exchange(m_coinsInFlight, 0) * kHundredths;
    Remove(m_flyingGift);
}

// Remembers where the drag began and which row was on top, as touchMoved measures from these and
// not from the previous move.
bool CSceneSocial::touchBegan(const engine::Touch& touch) {
    m_dragStartY = JovScreenToDesign(touch.location).y;
    m_dragStartRow = m_friendsList.FirstShown();
    return true;
}

void CSceneSocial::touchMoved(const engine::Touch& touch) {
    const float raised = m_dragStartY - JovScreenToDesign(touch.location).y;
    // The cast drops the fraction, so less than one row pitch in either direction leaves the list
    // alone. From row 3, a drag of 2.5 pitches shows row 5.
    m_friendsList.UpdateItems(m_dragStartRow + static_cast<int>(raised / CFriendsList::kRowPitch));
}
