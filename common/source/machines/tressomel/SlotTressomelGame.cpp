/*
 * Tressomel's symbols and machine record are plain constants. The record takes in the symbol table
 * and points to the plant bonus, and the header's templates use it to form the game and help
 * classes.
 */
#include "machines/tressomel/SlotTressomel.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sTZ_SymbolInfo[] = {
    {"WILD", "tz_sym_wild.plist", kWinFrames, 1.5f},
    {"HORSE", "tz_sym_horse.plist", kWinFrames, 1.25f},
    {"COW", "tz_sym_cow.plist", kWinFrames, 1.25f},
    {"PIG", "tz_sym_pig.plist", kWinFrames, 1.25f},
    {"ROOSTER", "tz_sym_rooster.plist", kWinFrames, 1.25f},
    {"ACE", "tz_sym_ace.png", kWinPulse},
    {"KING", "tz_sym_king.png", kWinPulse},
    {"QUEEN", "tz_sym_queen.png", kWinPulse},
    {"JACK", "tz_sym_jack.png", kWinPulse},
    {"BONUS", "tz_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "tz_sym_free_spins.plist", kWinFrames, 1.25f},
};

// Saffrowel and Tovinder use the same math model, so a change to it is felt in all three machines.
constexpr SMachineInfo g_sTZ_Machine = {
    .code = "TZ",
    .gameScene = kScene_TressomelGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 174},
    .symbols = g_sTZ_SymbolInfo,
    .bonus = &g_sTZ_Bonus,
};
