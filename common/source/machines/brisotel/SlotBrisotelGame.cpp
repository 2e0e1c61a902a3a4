/*
 * Describes Brisotel to the shared slot machine classes as constant data: which art each symbol
 * has, how it moves in a win, and which model, reel position and bonus go with them.
 */
#include "machines/brisotel/SlotBrisotel.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sBZ_SymbolInfo[] = {
    {"PANDA", "bz_sym_panda.plist"},
    {"SEAL", "bz_sym_seal.plist"},
    {"KITTEN", "bz_sym_kitten.png", kWinPulse},
    {"PUPPY", "bz_sym_puppy.png", kWinPulse},
    {"BUNNY", "bz_sym_bunny.png", kWinPulse},
    {"SPADE", "bz_sym_spade.png", kWinTurn},
    {"HEART", "bz_sym_heart.png", kWinTurn},
    {"DIAMOND", "bz_sym_diamond.png", kWinTurn},
    {"CLUB", "bz_sym_club.png", kWinTurn},
    {"BONUS", "bz_sym_bonus.plist", kWinFrames, 1.25f},
    {"WILD", "bz_sym_wild.plist", kWinFrames, 1.25f},
    {"FREESPINS", "bz_sym_free_spins.plist", kWinFrames, 1.25f},
};

// The header's game and help classes take this record as their template argument, so it needs
// static storage.
constexpr SMachineInfo g_sBZ_Machine = {
    .code = "BZ",
    .gameScene = kScene_BrisotelGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 142, .y = 174},
    .symbols = g_sBZ_SymbolInfo,
    .bonus = &g_sBZ_Bonus,
};
