// The speech bubbles that point at a part of the dash, and go away by themselves.
#pragma once

#include "platform/engine/Node.h"

// 0 and 1 are the lobby's.
enum eHelpPopup : int {
    kHelpPopup_Experience = 2,
    kHelpPopup_Wands = 3,
    kHelpPopup_LevelUp = 4,
    kHelpPopup_None = 5,
};

class CHelpPopup {
public:
    void Show(engine::Node& screen, eHelpPopup popup);
    // For the pop-ups that a player sees only once.
    void ShowIfDue(engine::Node& screen, eHelpPopup popup);
    void Hide();
    bool IsShown() const { return m_bHelpShown; }

    void Update(float dt);

private:
    engine::Node* m_picture = nullptr;
    bool m_bHelpShown = false;
    float m_fHelpTimer = 0;
};
