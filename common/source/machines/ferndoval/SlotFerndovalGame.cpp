/*
 * Describes the machine's symbols, reels and math model, and links it to its bonus. The header has
 * to be included, since its extern declarations make these constants visible to other sources.
 */
#include "machines/ferndoval/SlotFerndoval.h"

#include "math/MathModels.h"

// Symbols with a plist play their frames on a win; the still pictures pulse, turn or fade instead.
constexpr sSymbolInfo g_sFV_SymbolInfo[] = {
    {"WILD", "fv_sym_wild.plist", kWinFrames, 1.25f},
    {"KIDS", "fv_sym_kids.png", kWinPulse},
    {"TROLL", "fv_sym_troll.png", kWinPulse},
    {"REINDEER", "fv_sym_reindeer.png", kWinPulse},
    {"ICE PALACE", "fv_sym_castle.png", kWinPulse},
    {"ACE", "fv_sym_ace.png", kWinTurn},
    {"KING", "fv_sym_king.png", kWinTurn},
    {"QUEEN", "fv_sym_queen.png", kWinTurn},
    {"JACK", "fv_sym_jack.png", kWinFade},
    {"BONUS", "fv_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "fv_sym_free_spins.plist", kWinFrames, 1.25f},
};

constexpr SMachineInfo g_sFV_Machine = {
    .code = "FV",
    .gameScene = kScene_FerndovalGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 171},
    .symbols = g_sFV_SymbolInfo,
    .bonus = &g_sFV_Bonus,
};
