/*
 * Holds the constant description from which the shared templates make this machine's game and help
 * scenes. Symbols, math model, reel position and bonus meet in a single record, and the bonus is
 * only pointed to.
 */
#include "machines/mistryn/SlotMistryn.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sMY_SymbolInfo[] = {
    {"WILD", "my_sym_wild.plist", kWinFrames, 1.25f},
    {"MISTRYN", "my_sym_mistryn.png", kWinPulse},
    {"NEW YEARS", "my_sym_newyears.png", kWinPulse, 1, "my_sym_new_years.ogg"},
    {"FOURTH", "my_sym_fourth.png", kWinPulse, 1, "my_sym_fourth_of_july.ogg"},
    {"VALENTINE", "my_sym_valentine.png", kWinPulse},
    {"BIRTHDAY", "my_sym_birthday.png", kWinFade},
    {"ACE", "my_sym_ace.png", kWinTurn},
    {"KING", "my_sym_king.png", kWinSlowFade},
    {"QUEEN", "my_sym_queen.png", kWinTurn},
    {"BONUS", "my_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "my_sym_free_spins.plist", kWinFrames, 1.25f},
};

// The background and the help pages have separate type settings, so both must name jpg.
constexpr SMachineInfo g_sMY_Machine = {
    .code = "MY",
    .gameScene = kScene_MistrynGame,
    .model = &g_pMathModel_OV,
    .backgroundType = "jpg",
    .reels = {.x = 144, .y = 171},
    .symbols = g_sMY_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sMY_Bonus,
};
