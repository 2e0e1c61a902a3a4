/*
 * Keeps the page in view and its two neighbours as nodes on the screen and slides them sideways.
 * The page number lives outside the class, in g_nCurrentPages for the current lobby, and new pages
 * are made relative to it. A turn has two halves: StartTurn records the direction and runs the
 * moves, and CheckPageActions, which must be polled, later shifts the nodes and changes the page
 * number. CreatePages comes before the rest, because it supplies the screen that pages are added
 * to.
 */
#include "lobby/menu/pages/MachinePages.h"

#include "framework/core/JovLib.h"
#include "lobby/menu/pages/MachinePage.h"
#include "lobby/menu/pages/MachineSlots.h"
#include "state/AssetPaths.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPagesZ = 1;
constexpr float kArrowTurnSeconds = 0.75f;
constexpr int kTurningDrag = 102;

float PageWidth() {
    return static_cast<float>(JovScaleX(kDesignWidth));
}

} // namespace

void CMachinePages::CreatePages(engine::Node& screen) {
    m_screen = &screen;
    m_glow = CJovSprite::create(AppImage("ui_machine_glow.png"));
    // The remembered page is brought into range first, since JumpToPage refuses one outside it and
    // would create no pages.
    JumpToPage(std::clamp(GetPage(), 0, GetMaxMenuPages() - 1));
}

void CMachinePages::DestroyPages() {
    // The pages go before the glow: RemovePage needs m_glow to notice that a pressed frame is
    // about to go with its page.
    RemovePages();
    m_glow.reset();
}

int CMachinePages::GetPage() {
    return g_nCurrentPages[g_nCurrentLobby];
}

bool CMachinePages::IsOnFirstPage() {
    return GetPage() == 0;
}

bool CMachinePages::IsOnLastPage() {
    return GetPage() >= GetMaxMenuPages() - 1;
}

int CMachinePages::GetLastPageWithMachines() {
    // When the entries fill their pages exactly, the last menu page holds no machine. With 12
    // entries and 3 menu pages the answer is page 1; with 13 entries and 3 menu pages it is page
    // 2.
    return GetMaxMenuPages() - (GetMaxGameEntries() % kMachinesPerPage == 0 ? 2 : 1);
}

int CMachinePages::GetMachineSelected(engine::Vec2 point) {
    for (int slot = 0; slot < kMachinesPerPage; ++slot) {
        const SDesignRect frame{static_cast<float>(nMachinesPosX[slot]), static_cast<float>(nMachinesPosY[slot]),
                                kMachineWidth, kMachineHeight};
        // Slot 4 of page 2 gives 2 * 6 + 4 = 16. A point in the gap between frames, such as x from
        // 373 to 384, matches no slot.
        if (frame.Contains(point))
            return GetPage() * kMachinesPerPage + slot;
    }
    return kNoGame;
}

void CMachinePages::ScrollRightOnePage() {
    if (!IsOnFirstPage())
        StartTurn(kPrevious, kArrowTurnSeconds);
}

void CMachinePages::ScrollLeftOnePage() {
    if (!IsOnLastPage())
        StartTurn(kNext, kArrowTurnSeconds);
}

bool CMachinePages::JumpToPage(int page) {
    if (page < 0 || page >= GetMaxMenuPages())
        return false;
    // The number is stored before the pages are made, because AddPage works out from it which page
    // to create.
    g_nCurrentPages[g_nCurrentLobby] = page;
    RemovePages();
    for (const ePage neighbour : {kPrevious, kCurrent, kNext})
        AddPage(neighbour);
    JovPurgeData(kJovPurge_All);
    ResetPagePositions();
    return true;
}

bool CMachinePages::Drag(float distance) {
    // Where the current page would end up. A positive x uncovers the previous page, a negative one
    // the next, so a refused drag moves nothing.
    const float x = m_pages[kCurrent]->position().x + distance;
    if ((x > 0 && IsOnFirstPage()) || (x < 0 && IsOnLastPage()))
        return false;
    for (engine::Node* page : m_pages) {
        if (page)
            page->setPosition(page->position() + engine::Vec2{distance, 0});
    }
    return true;
}

void CMachinePages::Release(float distance) {
    const float length = std::abs(distance);
    const bool atTheEnd = distance < 0 ? IsOnLastPage() : IsOnFirstPage();
    if (atTheEnd || length < static_cast<float>(JovScaleX(kTurningDrag)))
        ResetPagePositions();
    else
        StartTurn(distance < 0 ? kNext : kPrevious, (PageWidth() - length) / PageWidth());
}

void CMachinePages::ResetPagePositions() {
    for (int page = 0; page < kNumPages; ++page) {
        if (m_pages[page])
            m_pages[page]->setPosition(RestingPosition(page));
    }
}

bool CMachinePages::IsTurning() const {
    return m_turningTo != kCurrent;
}

bool CMachinePages::CheckPageActions() {
    if (!IsTurning() || !std::ranges::all_of(m_moves, engine::isDone))
        return false;

    // Turning to the next page from page 3: page 2 is removed, the nodes of 3 and 4 move down one
    // place, the number becomes 4, and AddPage makes page 5. The number must change before AddPage
    // reads it.
    const ePage ahead = std::exchange(m_turningTo, kCurrent);
    const ePage behind = ahead == kNext ? kPrevious : kNext;
    RemovePage(behind);
    m_pages[behind] = m_pages[kCurrent];
    m_pages[kCurrent] = m_pages[ahead];
    g_nCurrentPages[g_nCurrentLobby] += ahead - kCurrent;
    AddPage(ahead);
    JovPurgeData(kJovPurge_All);
    ResetPagePositions();
    return true;
}

void CMachinePages::SelectMachine(int index) {
    // Restoring first keeps at most one frame hidden. Without a glow the frame stays visible.
    RestoreSelectedMachine();
    if (!m_glow)
        return;
    m_pressedFrame = FindMachineFrame(*m_pages[kCurrent], index);
    SetVisible(m_pressedFrame, false);
    AddNode(m_pages[kCurrent], m_glow.get(), OverMachine(index, 0));
}

void CMachinePages::RestoreSelectedMachine() {
    SetVisible(std::exchange(m_pressedFrame, nullptr), true);
    if (m_glow)
        m_glow->removeFromParent();
}

void CMachinePages::UpdateMarks(int index) {
    for (const engine::Node* page : m_pages) {
        if (page)
            UpdateMachineMarks(*page, index);
    }
}

engine::Node* CMachinePages::FindLock(int index) const {
    return m_pages[kCurrent] ? FindMachineLock(*m_pages[kCurrent], index) : nullptr;
}

engine::Vec2 CMachinePages::RestingPosition(int page) {
    return {static_cast<float>(page - kCurrent) * PageWidth(), 0};
}

void CMachinePages::AddPage(ePage page) {
    m_pages[page] = CreateOnePage(GetPage() + page - kCurrent);
    m_screen->addChild(m_pages[page], kPagesZ);
}

void CMachinePages::RemovePage(ePage page) {
    // The pressed frame is a node of this page, so it is let go before the page is removed and
    // m_pressedFrame cannot outlive it.
    if (m_glow && m_glow->parent() == m_pages[page])
        RestoreSelectedMachine();
    Remove(m_pages[page]);
}

void CMachinePages::RemovePages() {
    m_turningTo = kCurrent;
    for (const ePage page : {kPrevious, kCurrent, kNext})
        RemovePage(page);
}

void CMachinePages::StartTurn(ePage toward, float seconds) {
    using engine::act::moveTo;

    m_turningTo = toward;
    // The page in view leaves for the side opposite to the one that comes. Both start from where a
    // drag has left them.
    m_moves[0] = RunAction(m_pages[kCurrent], moveTo(seconds, RestingPosition(toward == kNext ? kPrevious : kNext)));
    m_moves[1] = RunAction(m_pages[toward], moveTo(seconds, RestingPosition(kCurrent)));
}
