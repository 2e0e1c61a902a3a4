/*
 * Describes the Orvistane slot as constant data: eleven symbols with their art, win effects and
 * sounds, and the machine record that joins them to a maths model, spin sounds, help pages and the
 * pots of gold bonus.
 */
#include "machines/orvistane/SlotOrvistane.h"

#include "math/MathModels.h"

// The symbols drawn from a .plist sheet play frames and carry a number of their own, while the
// .png ones leave it at its default. Only LOGO and BONUS name a sound.
constexpr sSymbolInfo g_sOV_SymbolInfo[] = {
    {"LOGO", "ov_sym_logo.plist", kWinFrames, 1.6f, "ov_sym_shamrock.ogg"},
    {"LEPRECHAUN", "ov_sym_leprechaun.plist", kWinFrames, 2.048f},
    {"COIN", "ov_sym_coin.plist", kWinFrames, 1.6f},
    {"SEVEN", "ov_sym_seven.plist", kWinFrames, 1.6f},
    {"HORSESHOE", "ov_sym_horseshoe.png", kWinPulse},
    {"HAT", "ov_sym_hat.png", kWinPulse},
    {"MUSHROOMS", "ov_sym_mushrooms.png", kWinPulse},
    {"SHOES", "ov_sym_shoes.png", kWinTurn},
    {"PIPE", "ov_sym_pipe.png", kWinTurn},
    {"BONUS", "ov_sym_bonus.plist", kWinFrames, 1.92f, "ov_sym_gold_pot.ogg"},
    {"FREESPIN", "ov_sym_free_spins.plist", kWinFrames, 1.6f},
};

constexpr SMachineInfo g_sOV_Machine = {
    .code = "OV",
    .gameScene = kScene_OrvistaneGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 148, .y = 171},
    .spinSounds = {.count = 4},
    .respinSounds = {.count = 4},
    .symbols = g_sOV_SymbolInfo,
    .help = {.ownPages = 2},
    .bonus = &g_sOV_Bonus,
};
