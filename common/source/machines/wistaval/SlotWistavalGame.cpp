/*
 * Gives the sea bed machine its symbols and its settings as constants. The record ends with a
 * pointer to the shell game's bonus record, which the header declares.
 */
#include "machines/wistaval/SlotWistaval.h"

#include "math/MathModels.h"

// STARFISH is the row with the wild sheet, and it stays at scale 1 while BONUS and FREESPINS grow
// to 1.25.
constexpr sSymbolInfo g_sWV_SymbolInfo[] = {
    {"GOBBLES", "wv_sym_gobbles.png", kWinPulse},
    {"BETTY", "wv_sym_betty.png", kWinPulse},
    {"CANDY", "wv_sym_candy.png", kWinPulse},
    {"SPIKE", "wv_sym_spike.png", kWinPulse},
    {"SANDCASTLE", "wv_sym_castle.png", kWinPulse},
    {"TIKI MASK", "wv_sym_tiki.png", kWinTurn},
    {"HELMET", "wv_sym_helmet.png", kWinTurn},
    {"ANCHOR", "wv_sym_anchor.png", kWinTurn},
    {"SEASHELL", "wv_sym_shell.png", kWinTurn},
    {"BONUS", "wv_sym_bonus.plist", kWinFrames, 1.25f},
    {"STARFISH", "wv_sym_wild.plist", kWinFrames, 1, ""},
    {"FREESPINS", "wv_sym_free_spins.plist", kWinFrames, 1.25f},
};

// The background and the help pages are both jpg files, and each needs its own type setting.
constexpr SMachineInfo g_sWV_Machine = {
    .code = "WV",
    .gameScene = kScene_WistavalGame,
    .model = &g_pMathModel_WV,
    .backgroundType = "jpg",
    .reels = {.x = 147, .y = 163},
    .symbols = g_sWV_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sWV_Bonus,
};
