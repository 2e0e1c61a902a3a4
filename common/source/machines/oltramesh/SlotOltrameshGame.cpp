/*
 * Describes the Oltramesh slot as constant data: a table of twelve symbols with their art and win
 * effects, and the machine record that ties it to a maths model, the reels' position and the
 * bonus.
 */
#include "machines/oltramesh/SlotOltramesh.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sOT_SymbolInfo[] = {
    {"WILD", "ot_sym_wild.plist", kWinFrames, 1.6f},   {"JAGUAR", "ot_sym_jaguar.png", kWinSlowFade},
    {"MONKEY", "ot_sym_monkey.png", kWinSlowFade},     {"SNAKE", "ot_sym_snake.png", kWinSlowFade},
    {"TOUCAN", "ot_sym_toucan.png", kWinSlowFade},     {"FROG", "ot_sym_frog.png", kWinPulse},
    {"SPADE", "ot_sym_spade.png", kWinPulse},          {"HEART", "ot_sym_heart.png", kWinPulse},
    {"DIAMOND", "ot_sym_diamond.png", kWinTurn},       {"CLUB", "ot_sym_club.png", kWinTurn},
    {"BONUS", "ot_sym_bonus.plist", kWinFrames, 1.6f}, {"FREESPINS", "ot_sym_free_spins.plist", kWinFrames, 1.6f},
};

// The model is given by the address of its variable, which is a constant expression whatever that
// variable holds at run time.
constexpr SMachineInfo g_sOT_Machine = {
    .code = "OT",
    .gameScene = kScene_OltrameshGame,
    .model = &g_pMathModel_FZ,
    .reels = {.x = 145, .y = 164},
    .symbols = g_sOT_SymbolInfo,
    .bonus = &g_sOT_Bonus,
};
