/*
 * Fills a popup with a backdrop, a window and a column of buttons, where the two sound buttons
 * share one place and take turns.
 */
#include "game/dash/SubMenu.h"

#include "game/Layers.h"
#include "state/Globals.h"

CSubMenu::CSubMenu(engine::Node& screen, const SCallbacks& callbacks, bool autoSpinAllowed) {
    m_popup.Open(&screen, {.shadeOpacity = 0, .windowZ = 0, .labelZ = 0, .menuZ = 1, .rootZ = kGameZ_SubMenu});
    // Covers 66 to 618 in height, the strip between the two dashes.
    m_popup.Adopt(CJovSprite::CreateTexture(0, 66, kDesignWidth, 552, 0, 0, 0, 128), 0);
    m_popup.AddWindow(AppImage("ui_in_game_popup.png"), {0, 139, kTopLeft});

    const auto add = [this](const SButtonArt& art, int y, const CPopup::Callback& callback) {
        return m_popup.AddButton(art, {15, y, kTopLeft}, callback);
    };
    add(AppButtonArtWithDisabled("pay"), 514, callbacks.payTable);
    m_soundOn = add(AppButtonArt("sound_on"), 395, callbacks.soundOn);
    m_soundOff = add(AppButtonArt("sound_off"), 395, callbacks.soundOff);
    // When auto spin is not allowed, the button is disabled but not hidden.
    SetEnabled(add(AppButtonArtWithDisabled("auto_spin"), 276, callbacks.autoSpin), autoSpinAllowed);
    add(AppButtonArt("lobby"), 157, callbacks.lobby);
    add(AppButtonArtWithDisabled("menu"), 671, callbacks.menu);
    // Must follow both sound buttons, as it picks the one to show.
    ShowMuted(g_bMute);
}

void CSubMenu::ShowMuted(bool muted) {
    SetEnabled(m_soundOn, !muted);
    SetVisible(m_soundOn, !muted);
    SetEnabled(m_soundOff, muted);
    SetVisible(m_soundOff, muted);
}
