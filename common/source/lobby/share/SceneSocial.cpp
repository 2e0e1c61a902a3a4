/*
 * Lays a share layer over its host, takes it down again, and hands prepared texts to Facebook,
 * Twitter, email and text messages. ShowPopup builds the share tab and starts the per-frame
 * update; each channel's callback first goes through BeginSharing for the sound and the log entry,
 * then sends. The share and friends tabs are both drawn in m_tab, so one is closed before the
 * other opens.
 */
#include "lobby/share/SceneSocial.h"

#include "framework/bridges/JovSocial.h"
#include "framework/core/JovLib.h"
#include "lobby/Sharing.h"
#include "state/Gifts.h"
#include "state/Globals.h"

namespace {

constexpr int kLayerZ = 100;
constexpr int kBackgroundZ = 1;
constexpr SPopupStyle kTabStyle{.shadeOpacity = 0, .labelZ = 2, .menuZ = 1};

std::string GetInvitation() {
    return "Check out this slot machine game called Zendara. It's fun to play! "
           "Here is the link to the game if you want to join me.\n\n" +
           GetStorePageAddress();
}

} // namespace

void CSceneSocial::ShowPopup(engine::Layer* host) {
    m_shareSound = CSoundHandle(AppSound("ui_share_twitter_btn.ogg"));
    m_host = host;
    host->addChild(this, kLayerZ);
    AddSprite(this, AppImage("ui_social_background.png"), {kDesignCentreX, 146, kTopCentre, {0.95f, 1}, kBackgroundZ});
    LogEvent("Entered", "Entered", "Share");
    enableTouches();
    // Gifts received so far count as seen, so the idle state refreshes the list only when the
    // number changes from here on.
    m_giftsSeen = g_nNumGiftsReceived;
    m_tabMenu = AddMenu(this, kTabStyle.menuZ);
    CreateShareTab();
    scheduleUpdate();
}

void CSceneSocial::DestroyPopup() {
    unscheduleUpdate();
    disableTouches();
    // Credits coins still in flight, because removing the layer cuts their animation short.
    FinishCollecting();
    DestroyFriendsTab();
    DestroyShareTab();
    Remove(m_tabMenu);
    removeFromParent();
    m_host = nullptr;
    JovPurgeData(kJovPurge_All);
}

void CSceneSocial::OpenTab(const char* headline) {
    m_tab.Open(this, kTabStyle);
    m_tab.AddLabel(headline, "hatten_white_42.fnt", {kDesignCentreX, 235, kTopCentre});
}

void CSceneSocial::CreateShareTab() {
    OpenTab("SHARE THIS FREE APP WITH YOUR FRIENDS!");
    // Takes the handler as a member pointer so that one lambda serves all four buttons, and
    // returns the button so that the caller can disable it.
    const auto addButton = [this](const char* art, int x, void (CSceneSocial::*share)()) {
        return m_tab.AddButton(AppButtonArtWithDisabled(art), {x, 350, kTopCentre},
                               [this, share](auto*) { (this->*share)(); });
    };
    addButton("facebook", 162, &CSceneSocial::FacebookCallback);
    addButton("twitter", 392, &CSceneSocial::TwitterCallback);
    addButton("email", 632, &CSceneSocial::EmailCallback);
    SetEnabled(addButton("text", 862, &CSceneSocial::TextCallback), CJovSocial::CanSendMessage());
}

void CSceneSocial::DestroyShareTab() {
    m_tab.Close();
}

void CSceneSocial::BeginSharing(const char* channel) {
    m_shareSound.Play();
    LogEvent("Share", "Share", channel);
}

void CSceneSocial::FacebookCallback() {
    BeginSharing("Facebook");
    SendSocialPost();
}

void CSceneSocial::TwitterCallback() {
    BeginSharing("Twitter");
    const std::string tweet =
        "Download #Zendara and bring casino quality slot gaming to your device! Download it today. " +
        GetStorePageAddress();
    CJovSocial::SendTwitter(tweet.c_str());
}

void CSceneSocial::EmailCallback() {
    BeginSharing("Email");
    CJovSocial::SendEmail("Play Zendara", GetInvitation().c_str(), nullptr);
}

void CSceneSocial::TextCallback() {
    BeginSharing("Text");
    CJovSocial::ComposeMessage(GetInvitation().c_str());
}

void CSceneSocial::ShareTabButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyFriendsTab();
    CreateShareTab();
    // Also abandons a tab change or friends load in progress, which would otherwise open its own
    // tab over this one.
    SetState(kState_Idle);
}
