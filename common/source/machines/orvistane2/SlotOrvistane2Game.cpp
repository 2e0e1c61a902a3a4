/*
 * Describes the Orvistane2 slot as constant data: eleven symbols with their art, win effects and
 * sounds, and the machine record that joins them to a maths model, the reels' position and the
 * bonus.
 */
#include "machines/orvistane2/SlotOrvistane2.h"

#include "math/MathModels.h"

// BONUS writes out its 1 because the sound comes after it, and a positional initialiser can't skip
// a field.
constexpr sSymbolInfo g_sOW_SymbolInfo[] = {
    {"LOGO", "ow_sym_shamrock.plist", kWinFrames, 1.25f, "ow_sym_logo.ogg"},
    {"LEPRECHAUN", "ow_sym_leprechaun.png", kWinPulse},
    {"COIN", "ow_sym_coin.png", kWinTurn},
    {"SEVEN", "ow_sym_seven.png", kWinPulse},
    {"HORSE SHOE", "ow_sym_horseshoe.png", kWinPulse},
    {"HAT", "ow_sym_hat.png", kWinFade},
    {"MUSHROOMS", "ow_sym_mushrooms.png", kWinTurn},
    {"SHOES", "ow_sym_shoes.png", kWinTurn},
    {"PIPE", "ow_sym_pipe.png", kWinFade},
    {"BONUS", "ow_sym_gold_pot.plist", kWinFrames, 1, "ow_sym_bonus.ogg"},
    {"FREESPINS", "ow_sym_free_spins.plist", kWinFrames, 1.25f, "ow_sym_free_spin.ogg"},
};

// Shares its maths model with Orvistane, whose table lists its symbols in the same order.
constexpr SMachineInfo g_sOW_Machine = {
    .code = "OW",
    .gameScene = kScene_Orvistane2Game,
    .model = &g_pMathModel_OV,
    .backgroundType = "jpg",
    .reels = {.x = 144, .y = 171},
    .respinSounds = {.shared = true},
    .symbols = g_sOW_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sOW_Bonus,
};
