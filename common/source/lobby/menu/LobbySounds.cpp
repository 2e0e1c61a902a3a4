/*
 * Loads one handle for each lobby sound from a table of file names.
 */
#include "lobby/menu/LobbySounds.h"

#include "state/AssetPaths.h"

namespace {

// The position is the eLobbySound value, so both lists must keep the same order; a swapped pair
// would play each other's sound.
constexpr std::array<const char*, kNumLobbySounds> kFiles = {
    "ui_gamecenter_btn.ogg",
    "ui_moregames_btn.ogg",
    "ui_scorecard_btn.ogg",
    "ui_settings_btn.ogg",
    "ui_share_btn.ogg",
    "ui_share_email_btn.ogg",
    "ui_share_fb_btn.ogg",
    "ui_share_twitter_btn.ogg",
    "ui_tap_locked_machine.ogg",
    "ui_tap_unlocked_machine.ogg",
    "ui_booster_unlock_machine.ogg",
};

} // namespace

void CLobbySounds::Create() {
    for (int sound = 0; sound < kNumLobbySounds; ++sound)
        m_sounds[sound] = CSoundHandle(AppSound(kFiles[sound]));
}
