/*
 * Constant data for the machine: eleven symbols, and the record that joins them to the math model,
 * the reel timing, the sounds and the bonus. The game and help classes in the header are both
 * templates over that record.
 */
#include "machines/rindlewort/SlotRindlewort.h"

#include "math/MathModels.h"

// Every symbol is animated and drawn at 1.28, so none of them needs a pulse or a fade.
constexpr sSymbolInfo g_sRJ_SymbolInfo[] = {
    {"WILD", "rj_sym_1_wild.plist", kWinFrames, 1.28f},
    {"TRIPLE BAR", "rj_sym_2_triplebar.plist", kWinFrames, 1.28f},
    {"DOUBLE BAR", "rj_sym_3_doublebar.plist", kWinFrames, 1.28f},
    {"SINGLE BAR", "rj_sym_4_singlebar.plist", kWinFrames, 1.28f},
    {"STRAWBERRY", "rj_sym_5_strawberry.plist", kWinFrames, 1.28f},
    {"DIAMOND", "rj_sym_6_diamond.plist", kWinFrames, 1.28f},
    {"GRAPES", "rj_sym_7_grapes.plist", kWinFrames, 1.28f},
    {"CARROTS", "rj_sym_8_carrot.plist", kWinFrames, 1.28f},
    {"CHERRIES", "rj_sym_9_cherry.plist", kWinFrames, 1.28f},
    {"BONUS", "rj_sym_10_bonus.plist", kWinFrames, 1.28f},
    {"FREESPINS", "rj_sym_11_free_spins.plist", kWinFrames, 1.28f},
};

// The help pages have a symbol scale of their own, set to the same 1.28 as in the table above. If
// the art changes size, both places need the new value.
constexpr SMachineInfo g_sRJ_Machine = {
    .code = "RJ",
    .gameScene = kScene_RindlewortGame,
    .model = &g_pMathModel_HB,
    .reels = {.x = 144, .y = 171, .spinTime = 4, .stagger = 0.45f},
    .spinSounds = {.count = 2},
    .respinSounds = {.count = 2},
    .symbols = g_sRJ_SymbolInfo,
    .help = {.symbolScale = 1.28f},
    .bonus = &g_sRJ_Bonus,
};
