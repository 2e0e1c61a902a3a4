// The frame around the share layer, the share reminder's buttons, and the lobby's other social hooks.
#include "lobby/menu/SceneMenu.h"

#include "framework/bridges/JovSocial.h"
#include "lobby/Sharing.h"
#include "lobby/extras/SceneInbox.h"
#include "lobby/share/SceneSocial.h"
#include "shell/Transitions.h"
#include "state/Gifts.h"
#include "state/Globals.h"

namespace {

constexpr SPopupStyle kShareFrameStyle{.shadeOpacity = 0, .menuZ = 105};

} // namespace

// Works as a switch: the same button closes the pop-up if it is open.
void CSceneMenu::ShareCallback(Sender) {
    m_sounds.Play(kLobbySound_Share);
    if (m_sharePopupOpen)
        HideSharePopup();
    else
        ShowSharePopup();
}

// The pop-up itself is built by a later state; here the buttons are only turned off so that
// nothing else can be pressed meanwhile.
void CSceneMenu::ShowSharePopup() {
    DisableAllButtons();
    m_state = kMenuState_ShowSharePopupEnter;
}

void CSceneMenu::HideSharePopup() {
    m_sharePopupOpen = false;
    m_shareFrame.Close();
}

// Builds the frame first and the share layer after it. Both buttons of the frame lead to
// PopupShareCallback, so either of them closes the whole.
void CSceneMenu::OnStateShowSharePopup() {
    m_shareFrame.Open(this, kShareFrameStyle);
    m_shareFrame.AddButton(AppButtonArtWithDisabled("share"), {8, 675, kTopLeft},
                           Call(&CSceneMenu::PopupShareCallback));
    m_shareFrame.AddCloseButton({984, 150}, Call(&CSceneMenu::PopupShareCallback));
    m_sharePopupOpen = true;

    // Expired entries are dropped before the layer is created, so it starts from the current list.
    RemoveExpiredSentGiftEntries();
    m_shareLayer = engine::make<CSceneSocial>();
    m_shareLayer->ShowPopup(this);
    m_state = kMenuState_ShowSharePopupIdle;
}

void CSceneMenu::OnStateShowSharePopupIdle() {
    // Credits can change while the layer is open; comparing first avoids redrawing the dash on
    // every frame.
    if (m_dash.GetCreditsShown() != g_nCreditsAvailable)
        m_dash.UpdateCreditsAvailable();
}

void CSceneMenu::PopupShareCallback(Sender) {
    m_sounds.Play(kLobbySound_Share);
    // The layer takes down its own pop-up before it is removed from the menu.
    if (m_shareLayer)
        m_shareLayer->DestroyPopup();
    Remove(m_shareLayer);
    m_shareFrame.Close();
    m_state = kMenuState_ShowSharePopupExit;
}

void CSceneMenu::OnStateShowSharePopupExit() {
    m_sharePopupOpen = false;
    // Goes through the enter state and not straight to the lobby, because that is where the
    // buttons turned off by ShowSharePopup are enabled again.
    m_state = kMenuState_MainLobbyEnter;
}

// The common start of the three ways to share. The reminder goes first, and HideNagPopup does
// nothing if none is shown.
void CSceneMenu::BeginSharing(eLobbySound sound, const char* channel) {
    HideNagPopup();
    m_sounds.Play(sound);
    LogEvent("Share", "Share", channel);
}

void CSceneMenu::FacebookCallback(Sender) {
    BeginSharing(kLobbySound_ShareFacebook, "Facebook");
    SendSocialPost();
}

void CSceneMenu::TwitterCallback(Sender) {
    BeginSharing(kLobbySound_ShareTwitter, "Twitter");
    const std::string text =
        "Zendara brings casino quality slot machine gaming to your device! " + GetStorePageAddress();
    CJovSocial::SendTwitter(text.c_str());
}

void CSceneMenu::EmailCallback(Sender) {
    BeginSharing(kLobbySound_ShareEmail, "Email");
    const std::string body =
        "Check out this slot machine game called Zendara.\n\nIt's fun to play!\n\nDownload it here:\n\n" +
        GetStorePageAddress();
    CJovSocial::SendEmail("Come play Zendara", body.c_str(), nullptr);
}

void CSceneMenu::InboxCallback(Sender) {
    m_sounds.Play(kLobbySound_MoreGames);
    DoRandomTransition(CSceneInbox::scene(), 0.6f, true);
}

void CSceneMenu::GamecenterCallback(Sender) {
    m_sounds.Play(kLobbySound_GameCenter);
    // Game Center shares its open flag with the share pop-up, which is why touchEnded hides both
    // when a tap finds it set.
    if (m_sharePopupOpen)
        HideGamecenterPopup();
    else
        ShowGamecenterPopup();
}

void CSceneMenu::FBGiftCallback(const char* text) {
    // The text itself is the key, so a gift that is delivered twice is added once.
    if (ContainsGiftFilter(text))
        return;
    AddToGiftFilter(text);
    AddGift(text);
}
