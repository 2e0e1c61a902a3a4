/*
 * Describes the desert machine's symbols, math model, reel timing and win time, and links its
 * bonus.
 */
#include "machines/halcyrin/SlotHalcyrin.h"

#include "math/MathModels.h"

// Sheets play frames on a win, enlarged by 1.25; the animals pulse, and the card symbols turn or
// fade slowly.
constexpr sSymbolInfo g_sHY_SymbolInfo[] = {
    {"WILD", "hy_sym_wild.plist", kWinFrames, 1.25f},
    {"BOBCAT", "hy_sym_bobcat.png", kWinPulse},
    {"ROADRUNNER", "hy_sym_roadrunner.png", kWinPulse},
    {"GILAMONSTER", "hy_sym_gilamonster.png", kWinPulse},
    {"RATTLESNAKE", "hy_sym_rattlesnake.png", kWinPulse},
    {"ACE", "hy_sym_ace.png", kWinTurn},
    {"KING", "hy_sym_king.png", kWinSlowFade},
    {"QUEEN", "hy_sym_queen.png", kWinTurn},
    {"JACK", "hy_sym_jack.png", kWinSlowFade},
    {"BONUS", "hy_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "hy_sym_free_spins.plist", kWinFrames, 1.25f},
};

constexpr SMachineInfo g_sHY_Machine = {
    .code = "HY",
    .gameScene = kScene_HalcyrinGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 171, .spinTime = 2.8f, .stagger = 0.35f},
    .minWinTime = 4.5f,
    .symbols = g_sHY_SymbolInfo,
    .bonus = &g_sHY_Bonus,
};
