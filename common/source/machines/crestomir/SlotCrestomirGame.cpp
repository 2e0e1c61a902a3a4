/*
 * Describes the Crestomir machine as data for the shared game and help classes: its symbols, where
 * its reels stand, its math model and its bonus.
 */
#include "machines/crestomir/SlotCrestomir.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sKR_SymbolInfo[] = {
    {"WILD", "kr_sym_logo.plist"},
    {"POKER", "kr_sym_poker.png", kWinPulse},
    {"BLACKJACK", "kr_sym_blackjack.png", kWinPulse},
    {"DICE", "kr_sym_dice.png", kWinTurn},
    {"ROULETTE", "kr_sym_roulette.png", kWinTurn},
    {"CHIPS", "kr_sym_chips.png", kWinPulse},
    {"ACE", "kr_sym_ace.png", kWinTurn},
    {"KING", "kr_sym_king.png", kWinSlowFade},
    {"QUEEN", "kr_sym_queen.png", kWinSlowFade},
    {"BONUS", "kr_sym_bonus.plist"},
    {"FREESPINS", "kr_sym_free_spins.plist", kWinFrames, 1.25f},
};

// The model is the one Eldwinter uses, and both symbol tables hold eleven entries, with the wild
// first and bonus and free spins last.
constexpr SMachineInfo g_sKR_Machine = {
    .code = "KR",
    .gameScene = kScene_CrestomirGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 148, .y = 171},
    .symbols = g_sKR_SymbolInfo,
    .bonus = &g_sKR_Bonus,
};
