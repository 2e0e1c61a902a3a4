/*
 * Times a bubble through two waits of kSeconds on one timer: the first ends in ShowHelpPopup, the
 * second hides it and clears its entry in g_bDisplayHelpPopups, after which Update does nothing.
 */
#include "lobby/menu/dash/HelpBubble.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovPlace.h"
#include "state/AssetPaths.h"
#include "state/PlayerState.h"

namespace {

constexpr const char* kArt[] = {"help_popups/ui_help_box_coinbonus.png", "help_popups/ui_help_box_earncoins.png"};
constexpr float kSeconds = 5; // before it shows, and again before it retires
constexpr int kBubbleZ = 2900;

} // namespace

void CHelpBubble::Update(engine::Node& screen, float dt, bool underPopup) {
    if (!g_bDisplayHelpPopups[m_kind] || (m_timer += dt) <= kSeconds)
        return;
    if (m_wasShown) {
        HideHelpPopup();
        g_bDisplayHelpPopups[m_kind] = false;
    } else if (!underPopup) {
        // If the picture cannot be loaded, m_wasShown stays false and the reset timer brings
        // another try after 5 more seconds.
        m_wasShown = ShowHelpPopup(screen);
        m_timer = 0;
    }
}

void CHelpBubble::HideHelpPopup() {
    if (!m_picture)
        return;
    Remove(m_picture);
    JovPurgeData(kJovPurge_All);
}

bool CHelpBubble::ShowHelpPopup(engine::Node& screen) {
    m_picture = AddSprite(&screen, AppImage(kArt[m_kind]),
                          {g_nHelpPopupsX[m_kind], g_nHelpPopupsY[m_kind], kTopLeft, 1, kBubbleZ});
    return m_picture != nullptr;
}
