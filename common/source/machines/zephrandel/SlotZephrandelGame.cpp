/*
 * Describes one slot machine as constant data: its symbol art, its reel layout and the shared math
 * model it plays by.
 */
#include "machines/zephrandel/SlotZephrandel.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sZP_SymbolInfo[] = {
    {"WILD", "zp_sym_1_wild.plist", kWinFrames, 1.25f},
    {"MUSHROOM", "zp_sym_2_mushroom.plist", kWinFrames, 1.5f},
    {"PEACE SIGN", "zp_sym_3_peace.plist", kWinFrames, 1.2f},
    {"FLOWER", "zp_sym_4_flower.plist", kWinFrames, 1.5f},
    {"ROLLERSKATE", "zp_sym_5_rollerskate.plist", kWinFrames, 1.5f},
    {"ACE", "zp_sym_6_ace.plist", kWinFrames, 1.2f},
    {"KING", "zp_sym_7_king.plist", kWinFrames, 1.2f},
    {"QUEEN", "zp_sym_8_queen.plist", kWinFrames, 1.2f},
    {"JACK", "zp_sym_9_jack.plist", kWinFrames, 1.2f},
    {"BONUS", "zp_sym_10_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "zp_sym_11_free_spins.plist", kWinFrames, 1.25f},
};

// The model is given as the address of its global pointer, not the pointer's value, because
// CreateMathModels fills that pointer in only at run time.
constexpr SMachineInfo g_sZP_Machine = {
    .code = "ZP",
    .gameScene = kScene_ZephrandelGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 171, .spinTime = 2.8f, .stagger = 0.35f},
    .symbols = g_sZP_SymbolInfo,
    .bonus = &g_sZP_Bonus,
};
