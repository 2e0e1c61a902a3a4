/*
 * Describes the Alvastine machine as constant data, from which the shared slot scenes build its
 * game and help.
 */
#include "machines/alvastine/SlotAlvastine.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sAZ_SymbolInfo[] = {
    {"ALVASTINE", "az_sym_wild1.plist", kWinFrames, 1.6f},
    {"BIG WIN"},
    {"WOLF", "az_sym_wild2.plist", kWinFrames, 1.6f},
    {"GRANDMA", "az_sym_grandma.plist", kWinFrames, 1.25f},
    {"LUMBERJACK", "az_sym_lumberjack.plist", kWinFrames, 1.25f},
    {"BASKET", "az_sym_basket.plist", kWinFrames, 1.6f},
    {"CAKE", "az_sym_cake.plist", kWinFrames, 1.6f},
    {"ACE", "az_sym_ace.png", kWinPulse},
    {"KING", "az_sym_king.png", kWinPulse},
    {"QUEEN", "az_sym_queen.png", kWinPulse},
    {"JACK", "az_sym_jack.png", kWinPulse},
    {"TEN", "az_sym_ten.png", kWinPulse},
    {"NINE", "az_sym_nine.png", kWinPulse},
    {"FREESPINS", "az_sym_free_spins.plist", kWinFrames, 1.6f},
};

// The header's extern declaration gives this constant external linkage, so its include must stay.
// The model is named by the address of its pointer, which is read only when a scene is built.
constexpr SMachineInfo g_sAZ_Machine = {
    .code = "AZ",
    .gameScene = kScene_AlvastineGame,
    .model = &g_pMathModel_RQ,
    .midground = true,
    .reels = {.x = 145, .y = 174, .spinTime = 2.6f, .stagger = 0.3f},
    .minWinTime = 4.5f,
    .symbols = g_sAZ_SymbolInfo,
};
