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

void SendTweet() {
    const std::string tweet =
        "Download #Zendara and bring casino quality slot gaming to your device! Download it today. " +
        GetStorePageAddress();
    CJovSocial::SendTwitter(tweet.c_str());
}

void SendEmail() {
    CJovSocial::SendEmail("Play Zendara", GetInvitation().c_str(), nullptr);
}

void SendText() {
    CJovSocial::ComposeMessage(GetInvitation().c_str());
}

struct SShareButton {
    const char* art;
    int x;
    const char* channel; // for analytics
    void (*send)();
    bool (*isAvailable)() = nullptr;
};

constexpr SShareButton kShareButtons[] = {
    {"facebook", 162, "Facebook", SendSocialPost},
    {"twitter", 392, "Twitter", SendTweet},
    {"email", 632, "Email", SendEmail},
    {"text", 862, "Text", SendText, CJovSocial::CanSendMessage},
};

} // namespace

void CSceneSocial::ShowPopup(engine::Layer* host) {
    m_shareSound = CSoundHandle(AppSound("ui_share_twitter_btn.ogg"));
    host->addChild(this, kLayerZ);
    AddSprite(this, AppImage("ui_social_background.png"), {kDesignCentreX, 146, kTopCentre, {0.95f, 1}, kBackgroundZ});
    LogEvent("Entered", "Entered", "Share");
    enableTouches();
    m_giftsSeen = g_nNumGiftsReceived;
    CreateShareTab();
    scheduleUpdate();
}

void CSceneSocial::DestroyPopup() {
    unscheduleUpdate();
    disableTouches();
    FinishCollecting();
    DestroyTab();
    removeFromParent();
    JovPurgeData(kJovPurge_All);
}

void CSceneSocial::OpenTab(const char* headline) {
    m_tab.Open(this, kTabStyle);
    m_tab.AddLabel(headline, "hatten_white_42.fnt", {kDesignCentreX, 235, kTopCentre});
}

void CSceneSocial::DestroyTab() {
    m_friendsList.Hide();
    m_tab.Close();
}

void CSceneSocial::CreateShareTab() {
    OpenTab("SHARE THIS FREE APP WITH YOUR FRIENDS!");
    for (const SShareButton& button : kShareButtons) {
        const auto share = [this, &button](engine::MenuItem*) {
            m_shareSound.Play();
            LogEvent("Share", "Share", button.channel);
            button.send();
        };
        SetEnabled(m_tab.AddButton(AppButtonArtWithDisabled(button.art), {button.x, 350, kTopCentre}, share),
                   !button.isAvailable || button.isAvailable());
    }
}

void CSceneSocial::ShareTabButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyTab();
    CreateShareTab();
    SetState(kState_Idle);
}
