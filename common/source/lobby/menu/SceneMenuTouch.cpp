// Moving about the lobby: taps and drags on doors and machines, and the arrow buttons.
#include "lobby/menu/SceneMenu.h"

#include "lobby/menu/pages/MachineSlots.h"
#include "state/CommonSounds.h"

#include <cmath>

namespace {

// How far a finger moves before its touch is a drag.
constexpr int kDoorSlack = 10;
// Wider than for doors. Like the door's slack it is passed through JovScaleX before it is compared
// with the finger's travel.
constexpr int kPageSlack = 30;

} // namespace

bool CSceneMenu::touchBegan(const engine::Touch& touch) {
    if (m_state == kMenuState_GamesMenu) {
        // A touch in the games menu is refused while a page turns, a machine waits for its unlock,
        // a pop-up is open or the buttons are off. Otherwise the machine under the finger is
        // marked at once, before it is known whether this is a tap or a drag.
        if (!CanTurnPage() || IsPopupOpen() || !m_buttonsEnabled)
            return false;
        PressMachine(CMachinePages::GetMachineSelected(touch.location));
    } else if (m_state != kMenuState_MainLobby || m_doors.IsMoving()) {
        return false;
    }
    // The start gives the whole distance for the slack and the release; the last position gives
    // the step for each move.
    m_touchStartX = m_lastTouchX = touch.location.x;
    m_dragged = false;
    return true;
}

void CSceneMenu::touchMoved(const engine::Touch& touch) {
    if (!m_scrollAllowed)
        return;
    const auto isBeyond = [&](int slack) {
        return std::abs(touch.location.x - m_touchStartX) > static_cast<float>(JovScaleX(slack));
    };
    // Doors only note that a drag happened and turn on release, while pages follow the finger.
    // Once a page drag has begun the slack no longer counts, so the finger can come back past its
    // start.
    if (m_state == kMenuState_MainLobby && isBeyond(kDoorSlack))
        m_dragged = true;
    else if (m_state == kMenuState_GamesMenu && (m_dragged || isBeyond(kPageSlack)))
        DragPages(touch.location);
}

void CSceneMenu::touchEnded(const engine::Touch& touch) {
    const bool atDoors = m_state == kMenuState_MainLobby;
    // The state may have changed since the touch began. The touch is then dropped, so it cannot
    // open a door or a machine.
    if (!atDoors && m_state != kMenuState_GamesMenu) {
        touchCancelled(touch);
    } else if (std::exchange(m_dragged, false)) {
        const float distance = touch.location.x - m_touchStartX;
        if (atDoors)
            ReleaseDoors(distance);
        else
            ReleasePages(distance);
    } else if (m_sharePopupOpen) {
        HideSharePopup();
        HideGamecenterPopup();
    } else if (m_buttonsEnabled) {
        if (atDoors)
            TapDoor(GetLobbySelected(touch.location));
        else
            LaunchGame(CMachinePages::GetMachineSelected(touch.location));
    }
}

void CSceneMenu::touchCancelled(const engine::Touch&) {
    // Pages that were dragged go back to their places; a touch that never became a drag has moved
    // nothing.
    if (std::exchange(m_dragged, false))
        m_pages.ResetPagePositions();
}

bool CSceneMenu::IsScrolling() const {
    return g_nCurrentLobby == kLobby_Doors ? m_doors.IsMoving() : m_dragged || m_pages.IsTurning();
}

void CSceneMenu::TapDoor(eDoor door) {
    switch (door) {
    // The row moves the opposite way to the tap: to bring the left door to the middle, everything
    // scrolls right.
    case kDoor_Left: m_doors.ScrollRight(); break;
    case kDoor_Centre: LaunchLobby(m_doors.GetLobby()); break;
    case kDoor_Right: m_doors.ScrollLeft(); break;
    case kDoor_None: break;
    }
}

void CSceneMenu::ReleaseDoors(float distance) {
    if (distance > 0)
        m_doors.ScrollRight();
    else if (distance < 0)
        m_doors.ScrollLeft();
}

void CSceneMenu::PressMachine(int index) {
    // The previous mark is cleared before a new one is set, so at most one machine looks pressed.
    // Pressing the machine that the level overlay belongs to leaves the overlay up.
    m_pages.RestoreSelectedMachine();
    if (index != m_levelOverlay.GetMachine())
        m_levelOverlay.HideLevelNeededOverlay();
    if (const sGameInfo* game = GetMachine(index); game && IsPlayable(*game))
        m_pages.SelectMachine(index);
}

void CSceneMenu::DragPages(engine::Vec2 point) {
    m_dragged = true;
    m_pages.RestoreSelectedMachine();
    OnPagesMoved();
    // The last position moves only when the pages accept the step. If a move from 100 to 104 is
    // refused, the next one at 110 is offered as 10, so slow drags lose nothing.
    if (m_pages.Drag(point.x - m_lastTouchX))
        m_lastTouchX = point.x;
}

void CSceneMenu::ReleasePages(float distance) {
    m_pages.Release(distance);
    // The arrows stay off while the page turns, and CheckPageActions brings them back.
    if (m_pages.IsTurning())
        m_dash.EnableArrows(false, false);
}

bool CSceneMenu::CanTurnPage() const {
    return !m_pages.IsTurning() && m_unlockTarget == kNoGame;
}

void CSceneMenu::OnPagesMoved() {
    m_levelOverlay.HideLevelNeededOverlay();
    m_sheen.StopMachineSheen();
    UpdateArrowButtons();
}

void CSceneMenu::CheckPageActions() {
    if (!m_pages.CheckPageActions())
        return;
    UpdateArrowButtons();
    m_sheen.Schedule();
}

void CSceneMenu::UpdateArrowButtons() {
    // The first page has no left arrow and the last no right one. While the buttons are off
    // nothing is changed, so a page that settles under a pop-up cannot turn the arrows on.
    if (m_buttonsEnabled && g_nCurrentLobby != kLobby_Doors)
        m_dash.EnableArrows(!CMachinePages::IsOnFirstPage(), !CMachinePages::IsOnLastPage());
}

void CSceneMenu::JumpToPage(int page) {
    // The page must stay put while a machine waits for its unlock, as the wand is aimed at a place
    // on that page.
    if (m_unlockTarget == kNoGame && m_pages.JumpToPage(page))
        OnPagesMoved();
}

void CSceneMenu::LeftArrowButtonCallback(Sender sender) {
    if (!sender || !CanTurnPage())
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    // The left arrow shows the page before this one, which comes in as the pages move right.
    m_pages.ScrollRightOnePage();
    OnPagesMoved();
}

void CSceneMenu::RightArrowButtonCallback(Sender sender) {
    if (!sender || !CanTurnPage())
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    m_pages.ScrollLeftOnePage();
    OnPagesMoved();
}

void CSceneMenu::MenuHoldButtonCallback(Sender sender) {
    if (m_state != kMenuState_GamesMenu || m_unlockTarget != kNoGame)
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    // Holding an arrow goes all the way: to page 0 on the left, or to the last page that has
    // machines on the right.
    JumpToPage(m_dash.IsLeftArrow(sender) ? 0 : CMachinePages::GetLastPageWithMachines());
}
