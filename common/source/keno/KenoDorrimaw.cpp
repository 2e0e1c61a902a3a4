/*
 * Sets up one keno machine on top of CKenoBase: its background, sounds, bet limit and scenes,
 * along with its help pages. The rules and the draw stay in the base class.
 */
#include "keno/KenoDorrimaw.h"

#include "framework/widgets/JovPlace.h"
#include "state/AssetPaths.h"

namespace {

constexpr int kMaxBetUnits = 50;

constexpr SHelpScreenInfo g_sDQ_HelpScreens[] = {{.file = "dq_helpscreen_1.png"}, {.file = "dq_helpscreen_2.png"}};

} // namespace

// Sounds are found by position, so a name inserted midway would shift those after it. The first
// eight serve the buttons and events, and the twenty bounces follow in ball order.
constexpr const char* g_szDQ_KenoSounds[] = {
    "dq_ball_enter.ogg",
    "dq_speed_btn.ogg",
    "dq_clear_btn.ogg",
    "dq_quickpick_btn.ogg",
    "dq_square_on.ogg",
    "dq_square_off.ogg",
    "dq_keno_hit.ogg",
    "dq_drop_balls.ogg",
    "dq_ball_bounce_01.ogg",
    "dq_ball_bounce_02.ogg",
    "dq_ball_bounce_03.ogg",
    "dq_ball_bounce_04.ogg",
    "dq_ball_bounce_05.ogg",
    "dq_ball_bounce_06.ogg",
    "dq_ball_bounce_07.ogg",
    "dq_ball_bounce_08.ogg",
    "dq_ball_bounce_09.ogg",
    "dq_ball_bounce_10.ogg",
    "dq_ball_bounce_11.ogg",
    "dq_ball_bounce_12.ogg",
    "dq_ball_bounce_13.ogg",
    "dq_ball_bounce_14.ogg",
    "dq_ball_bounce_15.ogg",
    "dq_ball_bounce_16.ogg",
    "dq_ball_bounce_17.ogg",
    "dq_ball_bounce_18.ogg",
    "dq_ball_bounce_19.ogg",
    "dq_ball_bounce_20.ogg",
    nullptr,
};

CKenoDorrimawGame::CKenoDorrimawGame() {
    m_eBonusScene = kScene_DorrimawBonus;
    m_eHelpScene = kScene_DorrimawHelp;
}

bool CKenoDorrimawGame::init() {
    m_nMaxLines = kMaxBetUnits;
    SetKenoSoundFiles(g_szDQ_KenoSounds, false);
    // The background goes in first, and if it is missing the rest of the screen is not built.
    return AddSprite(this, GameImage("dq_background.png"), {.y = 66, .anchor = kTopLeft}) && CKenoBase::init();
}

CKenoDorrimawHelp::CKenoDorrimawHelp() {
    m_eReturnScene = kScene_DorrimawGame;
    SetFileList(std::size(g_sDQ_HelpScreens), g_sDQ_HelpScreens);
}
