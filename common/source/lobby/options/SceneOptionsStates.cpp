// The options screen's pop-ups, and the two halves of a support request.
#include "framework/bridges/JovSocial.h"
#include "framework/core/JovSettings.h"
#include "lobby/options/Faq.h"
#include "lobby/options/SceneOptions.h"
#include "lobby/options/Support.h"
#include "services/AppceleratorWrapper.h"
#include "services/SelfPromo.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr float kMailSeconds = 0.4f; // before the composer opens, and after
constexpr float kRateSeconds = 0.5f;
constexpr float kSupportFileSeconds = 10;

constexpr sPopupParms kLogoutPopup{
    .title = "CONFIRMATION",
    .text = "Are you sure you want to log out of Facebook?",
    .buttons = kPopupButtons_OkayCancel,
    .scale = 1.4f,
};

constexpr sPopupParms kReinstallPopup{
    .title = "REINSTALL DATA",
    .text = "This will mark the slot machines to get new data files the\n"
            "next time you play them.  No user data will be lost.\n\n"
            "Are you sure you want to reinstall your slot machines?",
    .buttons = kPopupButtons_OkayCancel,
    .scale = 1.6f,
};

// Takes the default single Okay button, which leads back to idle.
constexpr sPopupParms kDataClearedPopup{
    .title = "DATA CLEARED",
    .text = "Your slot machine data\nhas been cleared.",
    .scale = 1.2f,
};

constexpr sPopupParms kFaqPopup{
    .window = "ui_generic_window_big.png",
    .titleFont = "calibri_bold_white_36.fnt",
    .title = "FAQ/HELP",
    .titleAnchor = kTopLeft,
    .textFont = "calibri_bold_white_32.fnt",
    .text = kFaqText,
    .textAnchor = kTopLeft,
    .buttons = kPopupButtons_SupportCancel,
    .topAligned = true,
    .scale = 1.2f,
};

// The result keeps only the pointer, so the caller's string has to live until the pop-up has been
// opened.
sPopupParms ResolutionPopup(const char* text) {
    return {
        .window = "ui_generic_window_big.png",
        .titleFont = "calibri_bold_white_36.fnt",
        .title = "SUPPORT RESOLUTION",
        .titleAnchor = kTopCentre,
        .textFont = "calibri_bold_white_32.fnt",
        .text = text,
        .buttons = kPopupButtons_RateNotNow,
        .scale = 1.2f,
    };
}

} // namespace

// Runs one step of the state machine each frame. Most Enter handlers leave their state within the
// call and so run once; kState_SupportEnter stays until its countdown ends.
void CSceneOptions::update(float dt) {
    AdvanceServerClock(dt);
    switch (m_state) {
    case kState_IdleEnter: m_state = kState_Idle; break;
    case kState_FBLogoutEnter: OnStateFBLogoutEnter(); break;
    case kState_ConfirmReinstallEnter: OnStateConfirmReinstallEnter(); break;
    case kState_ReinstallCompleteEnter: OnStateReinstallCompleteEnter(); break;
    case kState_ShowInfoPopupEnter: OnStateShowInfoPopupEnter(); break;
    case kState_SupportEnter: OnStateSupportEnter(dt); break;
    case kState_Support: OnStateSupport(dt); break;
    case kState_SupportFileEnter: OnStateSupportFileEnter(); break;
    case kState_SupportFile: OnStateSupportFile(dt); break;
    case kState_RateEnter: OnStateRateEnter(); break;
    case kState_Rate: OnStateRate(dt); break;
    default: break; // waiting for the player
    }
}

void CSceneOptions::OnStateFBLogoutEnter() {
    CreateMessageBox(kLogoutPopup, kState_FBLogout);
}

void CSceneOptions::OnStateConfirmReinstallEnter() {
    CreateMessageBox(kReinstallPopup, kState_ConfirmReinstallWait);
}

void CSceneOptions::OnStateReinstallCompleteEnter() {
    // The flags are reset before the message is built, so the machines are marked even if the
    // pop-up fails.
    ResetInstallFlags();
    CreateMessageBox(kDataClearedPopup, kState_ReinstallCompleteWait);
}

void CSceneOptions::OnStateShowInfoPopupEnter() {
    // Only the FAQ needs touches, for scrolling its long text. They are turned on only when the
    // pop-up exists, and DestroyMessageBox turns them off.
    if (CreateMessageBox(kFaqPopup, kState_ShowInfoPopupWait))
        enableTouches();
}

bool CSceneOptions::touchBegan(const engine::Touch& touch) {
    m_popup.BeginDrag(touch.location);
    return true;
}

void CSceneOptions::touchMoved(const engine::Touch& touch) {
    m_popup.Drag(touch.location);
}

// Counts down the 0.4 seconds that the Okay button put into m_timer, about 24 frames at 60 a
// second, before the mail composer opens.
void CSceneOptions::OnStateSupportEnter(float dt) {
    m_timer -= dt;
    if (m_timer > 0)
        return;
    const SSupportMail mail = PrepareSupportMail();
    // OnStateSupport counts upwards from here, so the timer is cleared together with the change of
    // state.
    m_timer = 0;
    m_state = kState_Support;
    CJovSocial::SendEmail(mail.subject.c_str(), mail.body.c_str(), JovLib::g_sSettings.supportEmail.c_str());
}

void CSceneOptions::OnStateSupport(float dt) {
    IdleAfter(kMailSeconds, dt);
}

// Asks for the file named after the tracking id. The controls stay locked, exit included, until an
// answer comes or the wait runs out.
void CSceneOptions::OnStateSupportFileEnter() {
    EnableMenu(false);
    g_pAppcelerator->DownloadFile((std::string(g_szSupportGUID) + kSupportFileSuffix).c_str(), kFileType_Support);
    m_timer = 0;
    m_state = kState_SupportFile;
}

// Without an answer the tracking id stays, and the next visit asks again.
void CSceneOptions::OnStateSupportFile(float dt) {
    m_timer += dt;
    const bool busy = g_pAppcelerator->m_bBusy;
    if (busy && m_timer <= kSupportFileSeconds)
        return;
    // Still busy at this point means that more than 10 seconds have passed, so the file is not
    // read. An empty text, from the timeout or from a file without content, frees the menu and
    // ends the matter quietly.
    const std::string resolution = busy ? "" : ApplySupportResolution(*g_pAppcelerator);
    if (resolution.empty()) {
        EnableMenu(true);
        m_state = kState_IdleEnter;
        return;
    }
    // The grants are already in the globals. Erasing the id before saving stores both together, so
    // the next visit does not download and apply the same answer again.
    std::ranges::fill(g_szSupportGUID, '\0');
    SavePlayer();
    CreateMessageBox(ResolutionPopup(resolution.c_str()), kState_SupportFileResults);
}

void CSceneOptions::OnStateRateEnter() {
    LogEvent("SupportRate_App");
    m_timer = 0;
    m_state = kState_Rate;
    OpenStorePage();
}

void CSceneOptions::OnStateRate(float dt) {
    IdleAfter(kRateSeconds, dt);
}

// Shared ending for the mail and store states. The comparison is strict: a timer at exactly the
// limit waits one more frame.
void CSceneOptions::IdleAfter(float seconds, float dt) {
    m_timer += dt;
    if (m_timer > seconds)
        m_state = kState_IdleEnter;
}

// Locks the controls, then builds the pop-up. On failure the pieces already made are removed and
// the controls freed, since no button would be there to do it.
bool CSceneOptions::CreateMessageBox(const sPopupParms& parms, eState waitState) {
    EnableMenu(false);
    const bool built = m_popup.Open(
        *this, parms, [this](auto*) { MsgBoxOkayButtonCallback(); }, [this](auto*) { MsgBoxCancelButtonCallback(); });
    if (!built)
        DestroyMessageBox();
    m_state = built ? waitState : kState_Idle;
    return built;
}

void CSceneOptions::DestroyMessageBox() {
    disableTouches();
    m_popup.Close();
    EnableMenu(true);
}

void CSceneOptions::MsgBoxOkayButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyMessageBox();
    // Closing the box leaves m_state alone, so it still tells which question was answered.
    switch (m_state) {
    case kState_ConfirmReinstallWait: m_state = kState_ReinstallCompleteEnter; break;
    case kState_ShowInfoPopupWait:
        // OnStateSupportEnter counts down, so the timer starts full here and not at 0.
        m_timer = kMailSeconds;
        m_state = kState_SupportEnter;
        break;
    case kState_SupportFileResults: m_state = kState_RateEnter; break;
    default: m_state = kState_IdleEnter;
    }
}

// Cancel means the same for every box: close it and go back to idle, with nothing changed.
void CSceneOptions::MsgBoxCancelButtonCallback() {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyMessageBox();
    m_state = kState_IdleEnter;
}
