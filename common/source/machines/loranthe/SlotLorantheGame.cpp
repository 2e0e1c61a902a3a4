/*
 * Gives Loranthe's symbols and machine settings as constants, and links the machine to its race
 * bonus through a pointer.
 */
#include "machines/loranthe/SlotLoranthe.h"

#include "math/MathModels.h"

// Every row has 1.28 as its fourth value, the png pictures included, so a new row that leaves it
// out would not match its neighbours.
constexpr sSymbolInfo g_sLN_SymbolInfo[] = {
    {"WILD", "ln_sym_wild.plist", kWinFrames, 1.28f},
    {"CAULDRON", "ln_sym_cauldron.plist", kWinFrames, 1.28f},
    {"CAT", "ln_sym_cat.plist", kWinFrames, 1.28f},
    {"SPIDER", "ln_sym_spider.png", kWinSlowFade, 1.28f},
    {"NEWT", "ln_sym_newt.png", kWinSlowFade, 1.28f},
    {"BROOM", "ln_sym_broom.png", kWinSlowFade, 1.28f},
    {"ACE", "ln_sym_ace.png", kWinPulse, 1.28f},
    {"KING", "ln_sym_king.png", kWinPulse, 1.28f},
    {"QUEEN", "ln_sym_queen.png", kWinPulse, 1.28f},
    {"BONUS", "ln_sym_bonus.plist", kWinFrames, 1.28f},
    {"FREESPIN", "ln_sym_free_spins.plist", kWinFrames, 1.28f},
};

// Respins name the ln_reel_spin stem themselves, with the same count of three as the spins.
constexpr SMachineInfo g_sLN_Machine = {
    .code = "LN",
    .gameScene = kScene_LorantheGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 148, .y = 171},
    .spinSounds = {.count = 3},
    .respinSounds = {.stem = "ln_reel_spin", .count = 3},
    .symbols = g_sLN_SymbolInfo,
    .bonus = &g_sLN_Bonus,
};
