// The carousel of casino doors, one for each lobby.
#pragma once

#include "framework/widgets/JovCarousel.h"

enum eDoor : int { kDoor_None = -1, kDoor_Left = 0, kDoor_Centre = 1, kDoor_Right = 2 };

// The door under a point of the window.
eDoor GetLobbySelected(engine::Vec2 point);

class CDoors {
public:
    void Create(engine::Node& screen);
    void Destroy();

    // The lobby behind the door in the middle.
    int GetLobby() const { return m_carousel->GetCurrentImage(); }
    void TurnTo(int lobby) { m_carousel->SetCurrentImage(lobby); }

    void ScrollRight() { m_carousel->ScrollImages(+1); }
    void ScrollLeft() { m_carousel->ScrollImages(-1); }
    bool IsMoving() const { return m_carousel->GetMovingCount() > 0; }

private:
    CJovCarousel* m_carousel = nullptr;
};
