// The message box, and the pop-ups around a picture: news, a machine's preview and the one-time unlock.
#include "lobby/menu/SceneMenu.h"

#include "lobby/menu/pages/MachineSlots.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr int kLinkTag = 100;
constexpr int kCloseTag = 101;
constexpr int kPictureY = 386;
constexpr engine::Color kLoyaltyGold{227, 189, 42};

// A picture from the cloud may be of any size, and its buttons must stay on the screen.
constexpr int kLargestHalfWidth = 490;
// At this limit the close button sits at 386 - 364 = 22 and the link button at 330 + 364 = 694.
constexpr int kLargestHalfHeight = 364;

} // namespace

// Returns false if the window or either text cannot be added. The next state is then not stored
// and no button is added, so the caller has to move the menu on itself.
bool CSceneMenu::CreateMessageBox(const char* title, const char* text, eMenuState nextState) {
    m_messageBox.Open(this);
    if (!m_messageBox.AddWindow(AppImage("ui_generic_window.png"), {kDesignCentreX, kDesignCentreY, kCentre, 1.1f}) ||
        !m_messageBox.AddLabel(title, "hatten_white_48.fnt", {kDesignCentreX, 285}) ||
        !m_messageBox.AddLabel(text, "hatten_white_42.fnt", {kDesignCentreX, 345}))
        return false;
    m_messageBox.AddButton("window_back", {kDesignCentreX, 450, kTopCentre},
                           Call(&CSceneMenu::MsgBoxOkayButtonCallback));
    m_messageBoxNextState = nextState;
    return true;
}

void CSceneMenu::MsgBoxOkayButtonCallback(Sender) {
    PlayCommonSound(kCommonSound_GenericButton);
    DestoryMessageBox();
    // The stored state is used once, and kMenuState_None is left in its place.
    m_state = std::exchange(m_messageBoxNextState, kMenuState_None);
}

// The link and close buttons share one handler, which can tell them apart by tag. On failure the
// pop-up is closed and false returned before buttons or scrolling are touched, so there is nothing
// for the caller to restore.
bool CSceneMenu::ShowGenericPopup(const std::string& picture, bool withLink, Handler handler) {
    m_genericPopup.Open(this, kReminderStyle);
    const engine::Node* window =
        m_genericPopup.AddWindow(picture, {.x = kDesignCentreX, .y = kPictureY, .fit = kFit_Common});
    if (!window) {
        m_genericPopup.Close();
        return false;
    }

    // The buttons are placed from the picture's real size up to the limits. A picture 1200 wide
    // has a half of 600, which is cut to 490, so the close button then lies inside its edge.
    const int halfWidth = std::min(static_cast<int>(window->contentSize().width) / 2, kLargestHalfWidth);
    const int halfHeight = std::min(static_cast<int>(window->contentSize().height) / 2, kLargestHalfHeight);
    if (withLink)
        m_genericPopup.AddButton("go", {kDesignCentreX, 330 + halfHeight}, Call(handler), kLinkTag);
    m_genericPopup.AddCloseButton({kDesignCentreX + halfWidth, kPictureY - halfHeight}, Call(handler), kCloseTag);

    DisableAllButtons(); // a reminder that came before has enabled them
    EnableScrollMachines(false);
    return true;
}

// Allows the scrolling that ShowGenericPopup stopped, then lets Return() pick the state. A
// callback that wants another state has to set it after this.
void CSceneMenu::HideGenericPopup() {
    EnableScrollMachines(true);
    m_genericPopup.Close();
    Return();
}

// A null link leaves out the "go" button, and the news can then only be closed.
bool CSceneMenu::ShowNewsPopup(const char* picture, const char* link) {
    return ShowGenericPopup(picture, link != nullptr, &CSceneMenu::CloseNewsPopupCallback);
}

void CSceneMenu::CloseNewsPopupCallback(Sender sender) {
    if (!sender)
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    // Only the two tagged buttons lead on; another sender gets the click sound and nothing more.
    if (sender->tag() != kLinkTag && sender->tag() != kCloseTag)
        return;
    HideNewsPopup();
    // Written after the pop-up is hidden, so this choice of state is the one that stands.
    m_state = sender->tag() == kLinkTag ? kMenuState_ShowNewsLinkEnter : kMenuState_ShowNewsPopupExit;
}

// The play button has a callback of its own, so the shared handler is left with closing alone.
bool CSceneMenu::ShowPreviewPopup(const char* picture) {
    if (!ShowGenericPopup(picture, false, &CSceneMenu::ClosePreviewPopupCallback))
        return false;
    m_genericPopup.AddButton("play_now", {182, 508, kTopLeft}, Call(&CSceneMenu::PlayPreviewPopupCallback));
    return true;
}

void CSceneMenu::ClosePreviewPopupCallback(Sender) {
    HidePreviewPopup();
    PlayCommonSound(kCommonSound_GenericButton);
    UpdatePreviewLock();
}

// Closes the preview first, so that the state LaunchGame picks is the last one written. From there
// the machine is treated like a tapped one, and may still end in the maintenance notice, the
// unlock box or the level overlay.
void CSceneMenu::PlayPreviewPopupCallback(Sender sender) {
    ClosePreviewPopupCallback(sender);
    const int index = GetMachineByGameDir(g_szCurrentGamePreview);
    if (index == kNoGame)
        return;
    // Brings the machine's page into view, so an overlay that LaunchGame shows belongs to a
    // machine on the screen.
    JumpToPage(index / kMachinesPerPage);
    LaunchGame(index);
}

// While g_szCurrentGamePreview names a machine, only its marks are redrawn. Once it names none,
// the first machine still flagged as a preview loses the flag and is redrawn, and the search stops
// there.
void CSceneMenu::UpdatePreviewLock() {
    if (const int previewed = GetMachineByGameDir(g_szCurrentGamePreview); previewed != kNoGame) {
        m_pages.UpdateMarks(previewed);
        return;
    }
    for (int index = 0; index < GetMaxGameEntries(); ++index) {
        if (std::exchange(GetMachine(index)->preview, false)) {
            m_pages.UpdateMarks(index);
            return;
        }
    }
}

// False means that the picture could not be shown and no text was added.
bool CSceneMenu::ShowOneTimeUnlockMachinePopup() {
    if (!ShowGenericPopup(AppCommonImage("ui_generic_window_big.png"), false,
                          &CSceneMenu::CloseOneTimeUnlockMachinePopupPopupCallback))
        return false;
    SetColor(m_genericPopup.AddLabel("Loyalty Reward", "hatten_white_48.fnt", {kDesignCentreX, 232, kCentre, 1.6f}),
             kLoyaltyGold);
    m_genericPopup.AddLabel("Thank you for your support.\n\nTo show our appreciation we are\n"
                            "awarding you a free machine unlock.\nTap on any locked machine to unlock it.",
                            "hatten_white_48.fnt", {kDesignCentreX, 428});
    return true;
}

void CSceneMenu::CloseOneTimeUnlockMachinePopupPopupCallback(Sender) {
    HideOneTimeUnlockMachinePopup();
    PlayCommonSound(kCommonSound_GenericButton);
}
