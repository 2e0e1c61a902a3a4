/*
 * Describes a machine with two wild symbols and no bonus of its own. The bonus entry is left out,
 * and the header uses the blank bonus screen instead.
 */
#include "machines/gorvanel/SlotGorvanel.h"

#include "math/MathModels.h"

// BIG WIN has no picture file and blinks on a win. The two WILD rows share a name but use
// different sheets, so a name doesn't identify a row.
constexpr sSymbolInfo g_sGV_SymbolInfo[] = {
    {"WILD", "gv_sym_wild1.plist", kWinFrames, 1.25f},
    {"BIG WIN", nullptr, kWinBlink},
    {"WILD", "gv_sym_wild2.plist", kWinFrames, 1.25f},
    {"HOOK", "gv_sym_hook.png", kWinPulse},
    {"LOST BOYS", "gv_sym_lostboys.png", kWinPulse},
    {"TIGER LILY", "gv_sym_tigerlily.png", kWinPulse},
    {"MERMAIDS", "gv_sym_mermaids.png", kWinPulse},
    {"ACE", "gv_sym_ace.png", kWinTurn},
    {"KING", "gv_sym_king.png", kWinSlowFade},
    {"QUEEN", "gv_sym_queen.png", kWinTurn},
    {"JACK", "gv_sym_jack.png", kWinSlowFade},
    {"TEN", "gv_sym_ten.png", kWinSlowFade},
    {"NINE", "gv_sym_nine.png", kWinTurn},
    {"FREESPINS", "gv_sym_free_spins.plist", kWinFrames, 1.25f, "gv_sym_freespins.ogg"},
};

constexpr SMachineInfo g_sGV_Machine = {
    .code = "GV",
    .gameScene = kScene_GorvanelGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 146, .y = 174, .spinTime = 2.8f, .stagger = 0.4f},
    .symbols = g_sGV_SymbolInfo,
};
