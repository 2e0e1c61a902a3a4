// The pages of the current lobby: the one in view and its two neighbours, which a drag or an arrow slides in.
#pragma once

#include "platform/engine/Node.h"

#include <array>

class CMachinePages {
public:
    void CreatePages(engine::Node& screen);
    void DestroyPages();

    static int GetPage();
    static bool IsOnFirstPage();
    static bool IsOnLastPage();
    static int GetLastPageWithMachines();

    // The display index of the slot under a point of the window, or kNoGame. The slot may be empty.
    static int GetMachineSelected(engine::Vec2 point);

    // To the previous page and to the next, where there is one.
    void ScrollRightOnePage();
    void ScrollLeftOnePage();
    // False for a page that does not exist.
    bool JumpToPage(int page);

    // Moves the pages with the finger, by a distance in points. False where they would leave the first or last page.
    bool Drag(float distance);
    // Turns the page after a drag of this length, or snaps it back.
    void Release(float distance);
    void ResetPagePositions();

    bool IsTurning() const;
    // Finishes a turn whose moves have ended, and answers whether it did.
    bool CheckPageActions();

    // Shows the glow in place of a machine's frame.
    void SelectMachine(int index);
    void RestoreSelectedMachine();

    void UpdateMarks(int index);
    engine::Node* FindLock(int index) const;

private:
    enum ePage : int { kPrevious, kCurrent, kNext, kNumPages };

    static engine::Vec2 RestingPosition(int page);

    void AddPage(ePage page);
    void RemovePage(ePage page);
    void RemovePages();
    void StartTurn(ePage toward, float seconds);

    engine::Node* m_screen = nullptr;
    std::array<engine::Node*, kNumPages> m_pages{};
    std::array<engine::RefPtr<engine::Action>, 2> m_moves; // of the page that leaves and the one that comes
    ePage m_turningTo = kCurrent;
    engine::RefPtr<engine::Node> m_glow;
    engine::Node* m_pressedFrame = nullptr;
};
