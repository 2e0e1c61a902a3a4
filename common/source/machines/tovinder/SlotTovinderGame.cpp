/*
 * Constants describe the Tovinder machine: an animated symbol table, and the machine record that
 * joins it to the math model and the egg bonus. The header's templates turn the record into the
 * game and help classes.
 */
#include "machines/tovinder/SlotTovinder.h"

#include "math/MathModels.h"

// The bonus builds the file names of ACE to TEN from its own pattern, so renaming one of those
// files breaks its eggs too.
constexpr sSymbolInfo g_sTJ_SymbolInfo[] = {
    {"WILD", "tj_sym_wild.plist", kWinFrames, 1.5f},
    {"CHOCOLATE BUNNY", "tj_sym_chocolate.plist", kWinFrames},
    {"BUTTERFLY", "tj_sym_butterfly.plist", kWinFrames, 1.6f},
    {"FLOWER", "tj_sym_flower.plist", kWinFrames, 1.6f},
    {"ACE", "tj_sym_ace.plist", kWinFrames, 1.25f},
    {"KING", "tj_sym_king.plist", kWinFrames, 1.25f},
    {"QUEEN", "tj_sym_queen.plist", kWinFrames, 1.25f},
    {"JACK", "tj_sym_jack.plist", kWinFrames, 1.25f},
    {"TEN", "tj_sym_ten.plist", kWinFrames, 1.25f},
    {"BONUS", "tj_sym_bonus.plist", kWinFrames, 1.6f},
    {"FREESPINS", "tj_sym_free_spins.plist", kWinFrames, 1.5f},
};

constexpr SMachineInfo g_sTJ_Machine = {
    .code = "TJ",
    .gameScene = kScene_TovinderGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 174},
    .symbols = g_sTJ_SymbolInfo,
    .bonus = &g_sTJ_Bonus,
};
