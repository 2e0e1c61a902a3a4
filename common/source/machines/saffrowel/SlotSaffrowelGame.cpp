/*
 * The symbols and the machine record of Saffrowel are laid down here as constants. The record
 * carries the symbol table and the address of the bonus record, and the header's templates make
 * the game and help classes from it.
 */
#include "machines/saffrowel/SlotSaffrowel.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sSF_SymbolInfo[] = {
    {"WILD", "sf_sym_joker.plist", kWinFrames},
    {"KING", "sf_sym_king.png", kWinPulse},
    {"QUEEN", "sf_sym_queen.png", kWinPulse},
    {"JACK", "sf_sym_jack.png", kWinPulse},
    {"HEART", "sf_sym_heart.png", kWinPulse},
    {"CLUB", "sf_sym_club.png", kWinPulse},
    {"DIAMOND", "sf_sym_diamond.png", kWinPulse},
    {"SPADE", "sf_sym_spade.png", kWinPulse},
    {"ACE", "sf_sym_ace.png", kWinPulse},
    {"BONUS", "sf_sym_bonus.plist", kWinFrames},
    {"FREESPINS", "sf_sym_free_spins.plist", kWinFrames, 1.25f},
};

// No background type or spin sounds are given, so these keep the defaults of SMachineInfo.
constexpr SMachineInfo g_sSF_Machine = {
    .code = "SF",
    .gameScene = kScene_SaffrowelGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 145, .y = 172},
    .symbols = g_sSF_SymbolInfo,
    .bonus = &g_sSF_Bonus,
};
