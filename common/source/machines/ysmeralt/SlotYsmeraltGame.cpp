/*
 * Defines the outback machine's symbols and the record that joins them to the scene, the math
 * model and the mound bonus. It is all constant data, used through the header's aliases.
 */
#include "machines/ysmeralt/SlotYsmeralt.h"

#include "math/MathModels.h"

// ACE and QUEEN turn while the other card symbols pulse.
constexpr sSymbolInfo g_sYS_SymbolInfo[] = {
    {"WILD", "ys_sym_wild.plist", kWinFrames, 1.25f},
    {"CROCODILE", "ys_sym_crocodile.png", kWinPulse},
    {"KANGAROO", "ys_sym_kangaroo.png", kWinPulse},
    {"KOALA", "ys_sym_koala.png", kWinPulse},
    {"ACE", "ys_sym_ace.png", kWinTurn},
    {"KING", "ys_sym_king.png", kWinPulse},
    {"QUEEN", "ys_sym_queen.png", kWinTurn},
    {"JACK", "ys_sym_jack.png", kWinPulse},
    {"TEN", "ys_sym_ten.png", kWinPulse},
    {"NINE", "ys_sym_nine.png", kWinPulse},
    {"BONUS", "ys_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "ys_sym_free_spins.plist", kWinFrames, 1.25f},
};

// Sets a minWinTime of 4.5, in place of the default.
constexpr SMachineInfo g_sYS_Machine = {
    .code = "YS",
    .gameScene = kScene_YsmeraltGame,
    .model = &g_pMathModel_FZ,
    .reels = {.x = 144, .y = 171},
    .minWinTime = 4.5f,
    .symbols = g_sYS_SymbolInfo,
    .bonus = &g_sYS_Bonus,
};
