/*
 * Puts up one help picture at a time with a sound, and takes it down after seven seconds or as
 * soon as another one replaces it.
 */
#include "game/dash/HelpPopup.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovPlace.h"
#include "game/Layers.h"
#include "state/Globals.h"

namespace {

constexpr float kShowSeconds = 7;

const char* GetArt(eHelpPopup popup) {
    switch (popup) {
    case kHelpPopup_Experience: return "help_popups/ui_help_box_xp.png";
    case kHelpPopup_Wands: return "help_popups/ui_help_box_boosters.png";
    case kHelpPopup_LevelUp: return "help_popups/ui_help_box_levelup.png";
    default: return nullptr;
    }
}

} // namespace

void CHelpPopup::Show(engine::Node& screen, eHelpPopup popup) {
    const char* art = GetArt(popup);
    if (!art)
        return;

    // Must come before m_picture is overwritten, or the old picture would stay on the screen with
    // no pointer left to remove it.
    Hide();
    m_picture = AddSprite(&screen, AppImage(art),
                          {g_nHelpPopupsX[popup], g_nHelpPopupsY[popup], kTopLeft, 1, kGameZ_HelpPopup});
    m_bHelpShown = true;
    m_fHelpTimer = 0;
    PlayCommonSound(kCommonSound_LockedMachine);
}

void CHelpPopup::ShowIfDue(engine::Node& screen, eHelpPopup popup) {
    // Reading the flag also clears it, so a second call shows nothing unless the flag is set
    // again.
    if (std::exchange(g_bDisplayHelpPopups[popup], false))
        Show(screen, popup);
}

void CHelpPopup::Hide() {
    if (!std::exchange(m_bHelpShown, false))
        return;
    Remove(m_picture);
    JovPurgeData(kJovPurge_All);
}

void CHelpPopup::Update(float dt) {
    m_fHelpTimer += dt;
    if (m_fHelpTimer > kShowSeconds)
        Hide();
}
