/*
 * Sorrelmay's reels are described by constants: a symbol table, and a machine record that joins it
 * to the math model and the bonus record. The header's templates read the record to form the game
 * and help classes.
 */
#include "machines/sorrelmay/SlotSorrelmay.h"

#include "math/MathModels.h"

// Names and files are separate columns: ADVENTURESS shows sy_sym_adventurer_2.png, so renaming a
// symbol does not call for renaming its picture.
constexpr sSymbolInfo g_sSY_SymbolInfo[] = {
    {"WILD", "sy_sym_wild.plist", kWinFrames, 1.5f},
    {"ADVENTURER", "sy_sym_adventurer_1.png", kWinPulse},
    {"ADVENTURESS", "sy_sym_adventurer_2.png", kWinPulse},
    {"VILLIAN", "sy_sym_villian.png", kWinPulse},
    {"CROCODILE", "sy_sym_crocodile.png", kWinPulse},
    {"PARROT", "sy_sym_parrot.png", kWinTurn},
    {"ACE", "sy_sym_ace.png", kWinTurn},
    {"KING", "sy_sym_king.png", kWinSlowFade},
    {"QUEEN", "sy_sym_queen.png", kWinTurn},
    {"JACK", "sy_sym_jack.png", kWinSlowFade},
    {"BONUS", "sy_sym_bonus.plist", kWinFrames, 1.6f},
    {"FREESPINS", "sy_sym_free_spins.plist", kWinFrames, 1.6f},
};

constexpr SMachineInfo g_sSY_Machine = {
    .code = "SY",
    .gameScene = kScene_SorrelmayGame,
    .model = &g_pMathModel_FZ,
    .reels = {.x = 144, .y = 171},
    .minWinTime = 4.5f,
    .symbols = g_sSY_SymbolInfo,
    .bonus = &g_sSY_Bonus,
};
