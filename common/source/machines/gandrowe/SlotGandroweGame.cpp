/*
 * Describes the festival machine's symbols, math model and reels, and links its barrel bonus.
 */
#include "machines/gandrowe/SlotGandrowe.h"

#include "math/MathModels.h"

// Sheets play their frames on a win, some enlarged by 1.5, while the still pictures turn or fade
// slowly.
constexpr sSymbolInfo g_sGW_SymbolInfo[] = {
    {"MAN", "gw_sym_man.plist", kWinFrames},
    {"STEIN", "gw_sym_stein.plist", kWinFrames},
    {"ACCORDION", "gw_sym_accordion.plist", kWinFrames, 1.5f},
    {"PRETZEL", "gw_sym_pretzel.png", kWinTurn},
    {"SAUSAGE", "gw_sym_sausage.png", kWinTurn},
    {"ACE", "gw_sym_ace.png", kWinTurn},
    {"KING", "gw_sym_king.png", kWinSlowFade},
    {"QUEEN", "gw_sym_queen.png", kWinSlowFade},
    {"JACK", "gw_sym_jack.png", kWinSlowFade},
    {"BONUS", "gw_sym_bonus.plist", kWinFrames, 1.5f},
    {"WILD", "gw_sym_wild.plist", kWinFrames, 1.5f},
    {"FREESPINS", "gw_sym_free_spins.plist", kWinFrames, 1.5f},
};

// Sets a reel speed of its own, which the other machines here leave at the default.
constexpr SMachineInfo g_sGW_Machine = {
    .code = "GW",
    .gameScene = kScene_GandroweGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 142, .y = 162, .speed = -120},
    .symbols = g_sGW_SymbolInfo,
    .bonus = &g_sGW_Bonus,
};
