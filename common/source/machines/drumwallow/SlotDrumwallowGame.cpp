/*
 * Describes the Drumwallow machine for the shared game and help classes: symbols with their win
 * effects, reels, math model and bonus.
 */
#include "machines/drumwallow/SlotDrumwallow.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sDR_SymbolInfo[] = {
    {"GOOD WITCH", "dr_sym_good_witch.plist", kWinFrames, 1.6f},
    {"BAD WITCH", "dr_sym_bad_witch.plist", kWinFrames, 1.6f},
    {"COWARDLY LION", "dr_sym_lion.png", kWinPulse},
    {"TIN MAN", "dr_sym_tin_man.png", kWinPulse},
    {"SCARECROW", "dr_sym_scarecrow.png", kWinPulse},
    {"SPADE", "dr_sym_spade.png", kWinTurn},
    {"HEART", "dr_sym_heart.png", kWinTurn},
    {"DIAMOND", "dr_sym_diamond.png", kWinTurn},
    {"CLUB", "dr_sym_club.png", kWinTurn},
    {"BONUS", "dr_sym_bonus.plist", kWinFrames, 1.6f},
    {"WILD", "dr_sym_wild.plist", kWinFrames, 1.6f},
    {"FREESPINS", "dr_sym_free_spins.plist", kWinFrames, 1.6f},
};

// Runs on the same model as Darnevo but sets its own spin time and stagger. Drumwallow2 repeats
// these reel values, so a change meant for both has to be made twice.
constexpr SMachineInfo g_sDR_Machine = {
    .code = "DR",
    .gameScene = kScene_DrumwallowGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 146, .y = 174, .spinTime = 2.6f, .stagger = 0.3f},
    .symbols = g_sDR_SymbolInfo,
    .bonus = &g_sDR_Bonus,
};
