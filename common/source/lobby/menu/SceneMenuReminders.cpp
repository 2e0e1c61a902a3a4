// Showing and closing the reminders, and what their buttons do.
#include "lobby/menu/SceneMenu.h"

#include "framework/core/JovTime.h"
#include "services/SelfPromo.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/AppState.h"
#include "state/CommonSounds.h"

namespace {

constexpr float kIdleSeconds = 30;

} // namespace

void CSceneMenu::UpdateReminders() {
    if (m_wand.IsPlaying() || m_idleTimer < kIdleSeconds)
        return;
    // Reset before the remaining tests, so a reminder refused because of scrolling or a pop-up
    // waits another full 30 seconds of idling.
    m_idleTimer = 0;
    if (IsScrolling())
        return;

    const std::uint64_t now = GetTimeInSeconds();
    // Runs even under a pop-up, since the tests that hold back a reminder come after it.
    RearmFirstTimeSale(now);
    if (IsUnderPopup() || (m_state != kMenuState_MainLobby && m_state != kMenuState_GamesMenu))
        return;
    // Asked last, so whatever reminder it hands over is shown.
    if (const eMenuPopup due = TakeDueReminder(now); due != kMenuPopup_None)
        ShowNagPopup(due, m_state);
}

// Leaves m_state alone and only stores where Return() is to lead once the pop-up is closed.
void CSceneMenu::ShowNagPopup(eMenuPopup kind, eMenuState returnState) {
    DisableAllButtons();
    m_returnState = returnState;
    m_reminders.Show(kind);
    EnableScrollMachines(false);
}

void CSceneMenu::HideNagPopup() {
    // BuyButtonCallback and BeginSharing call this whether or not a reminder is up. Without the
    // test, Return() would send the menu to a state left over from an earlier pop-up.
    if (!m_reminders.IsShown())
        return;
    EnableAllButtons();
    EnableScrollMachines(true);
    m_reminders.Hide();
    Return();
    m_idleTimer = 0;
}

void CSceneMenu::ClosePopupCallback(Sender) {
    HideNagPopup();
    PlayCommonSound(kCommonSound_GenericButton);
}

void CSceneMenu::PopupRateCallback(Sender sender) {
    ClosePopupCallback(sender);
    LogEvent("Rate_App");
    OpenStorePage();
}

void CSceneMenu::BuyButtonCallback(Sender) {
    if (m_state == kMenuState_ExitMenuWait)
        return;
    HideNagPopup();
    PlayCommonSound(kCommonSound_BuyButton);
    // If no store scene can be made, the state is untouched and the menu goes on.
    if (engine::Scene* store = SceneClassFactory(kScene_Store)) {
        DoRandomTransition(store, 0.6f, true);
        m_state = kMenuState_ExitMenuWait;
    }
}

void CSceneMenu::PopupBuyCallback(Sender sender) {
    // The section is chosen before BuyButtonCallback creates the store scene.
    g_eStoreSectionStart = kStoreSection_Coins;
    BuyButtonCallback(sender);
}

void CSceneMenu::PopupFirstTimeSaleCoinsBuyCallback(Sender sender) {
    g_eStoreSectionStart = kStoreSection_SpecialSale;
    BuyButtonCallback(sender);
}

void CSceneMenu::UpdateButtonCallback(Sender) {
    OpenStorePage();
}

void CSceneMenu::SelfPromoButtonCallback(Sender sender) {
    PlayCommonSound(kCommonSound_GenericButton);
    // The buttons' tags count from 1 and the ads from 0, so tag 1 launches ad 0.
    LaunchSelfPromoAd(sender->tag() - 1);
}
