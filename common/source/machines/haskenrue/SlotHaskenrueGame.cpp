/*
 * Describes the Haskenrue machine as compile-time data: a symbol table, and the record that ties
 * it to a math model, sounds and a bonus.
 */
#include "machines/haskenrue/SlotHaskenrue.h"

#include "math/MathModels.h"

// The eleven rows are laid out as in Hobrevant and Loranthe, which use the same model, with BONUS
// at index 9 and free spins at 10.
constexpr sSymbolInfo g_sHZ_SymbolInfo[] = {
    {"WILD", "hz_sym_wild.plist", kWinFrames, 1.25f},
    {"JAGUAR", "hz_sym_jaguar.png", kWinPulse},
    {"SNOW LEOPARD", "hz_sym_snow_leopard.png", kWinPulse},
    {"CHEETAH", "hz_sym_cheetah.png", kWinPulse},
    {"PANTHER", "hz_sym_panther.png", kWinFade},
    {"PUMA", "hz_sym_puma.png", kWinFade},
    {"ACE", "hz_sym_ace.png", kWinTurn},
    {"KING", "hz_sym_king.png", kWinFade},
    {"QUEEN", "hz_sym_queen.png", kWinTurn},
    {"BONUS", "hz_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "hz_sym_free_spins.plist", kWinFrames, 1.25f, "hz_sym_free_spin.ogg"},
};

// The model is given as the address of its global, so this can be constexpr whatever that global
// holds at run time.
constexpr SMachineInfo g_sHZ_Machine = {
    .code = "HZ",
    .gameScene = kScene_HaskenrueGame,
    .model = &g_pMathModel_OV,
    .backgroundType = "jpg",
    .reels = {.x = 145, .y = 171},
    .spinSounds = {.stem = "rq_reel_spin", .shared = true},
    .respinSounds = {.stem = "rq_respin", .shared = true},
    .symbols = g_sHZ_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sHZ_Bonus,
};
