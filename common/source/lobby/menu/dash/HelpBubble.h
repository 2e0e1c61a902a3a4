// A speech bubble that points a new player at a button. It shows once, a while after it falls due, and then retires.
#pragma once

#include "platform/engine/Node.h"

// Indices into g_bDisplayHelpPopups; the others belong to the game screens.
enum eLobbyHelp : int { kLobbyHelp_CoinBonus = 0, kLobbyHelp_EarnCoins = 1 };

class CHelpBubble {
public:
    explicit CHelpBubble(eLobbyHelp kind) : m_kind(kind) {}

    // For each frame in which the bubble has something to point at.
    void Update(engine::Node& screen, float dt, bool underPopup);
    void HideHelpPopup();

private:
    bool ShowHelpPopup(engine::Node& screen);

    eLobbyHelp m_kind;
    engine::Node* m_picture = nullptr;
    bool m_wasShown = false;
    float m_timer = 0;
};
