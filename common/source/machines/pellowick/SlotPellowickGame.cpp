/*
 * Constant data that describes the machine: a table of eleven symbols, and a record that joins it
 * to the math model, the reel position and the bonus.
 */
#include "machines/pellowick/SlotPellowick.h"

#include "math/MathModels.h"

// Symbols with a plist win with kWinFrames, and the still pictures with a pulse, fade or turn. The
// fields go by position, so FREESPINS has to spell out its scale of 1 to reach the sound after it.
constexpr sSymbolInfo g_sPW_SymbolInfo[] = {
    {"WILD", "pw_sym_wild.plist", kWinFrames, 1.25f},
    {"RED SEVEN", "pw_sym_red_seven.png", kWinPulse},
    {"BLUE SEVEN", "pw_sym_blue_seven.png", kWinPulse},
    {"TRIPLE BARS", "pw_sym_triplebar.png", kWinPulse},
    {"DOUBLE BARS", "pw_sym_doublebar.png", kWinFade},
    {"BAR", "pw_sym_singlebar.png", kWinFade},
    {"MELON", "pw_sym_melon.png", kWinTurn},
    {"STRAWBERRY", "pw_sym_strawberry.png", kWinTurn},
    {"CHERRY", "pw_sym_cherry.png", kWinTurn},
    {"BONUS", "pw_sym_bonus.plist", kWinFrames},
    {"FREESPINS", "pw_sym_freespins.plist", kWinFrames, 1, "pw_sym_free_spin.ogg"},
};

constexpr SMachineInfo g_sPW_Machine = {
    .code = "PW",
    .gameScene = kScene_PellowickGame,
    .model = &g_pMathModel_PW,
    .reels = {.x = 145, .y = 170},
    .symbols = g_sPW_SymbolInfo,
    .bonus = &g_sPW_Bonus,
};
