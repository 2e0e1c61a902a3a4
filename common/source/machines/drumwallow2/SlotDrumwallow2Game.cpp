/*
 * Describes the Drumwallow2 machine for the shared game and help classes, with fourteen symbols,
 * its reels, math model and bonus.
 */
#include "machines/drumwallow2/SlotDrumwallow2.h"

#include "math/MathModels.h"

// Symbols with a plist sheet play their frames on a win, at 1.25 scale; those with a single png
// are pulsed, turned or faded instead.
constexpr sSymbolInfo g_sDR2_SymbolInfo[] = {
    {"WILD", "dr2_sym_wild.plist", kWinFrames, 1.25f},
    {"EMERALD CITY", "dr2_sym_emerald_city.plist", kWinFrames, 1.25f},
    {"DOROTHY", "dr2_sym_dorothy.plist", kWinFrames, 1.25f},
    {"FRIENDS", "dr2_sym_friends.plist", kWinFrames, 1.25f},
    {"MUNCHKINS", "dr2_sym_munchkins.plist", kWinFrames, 1.25f},
    {"TORNADO", "dr2_sym_tornado.plist", kWinFrames, 1.25f},
    {"TOTO", "dr2_sym_toto.plist", kWinFrames, 1.25f},
    {"ACE", "dr2_sym_ace.png", kWinSlowFade},
    {"KING", "dr2_sym_king.png", kWinPulse},
    {"QUEEN", "dr2_sym_queen.png", kWinPulse},
    {"JACK", "dr2_sym_jack.png", kWinTurn},
    {"TEN", "dr2_sym_ten.png", kWinTurn},
    {"BONUS", "dr2_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "dr2_sym_free_spins.plist", kWinFrames, 1.25f},
};

// The ending of the model's name is not a machine code: KR is Crestomir's code, yet Crestomir runs
// on g_pMathModel_OV.
constexpr SMachineInfo g_sDR2_Machine = {
    .code = "DR2",
    .gameScene = kScene_Drumwallow2Game,
    .model = &g_pMathModel_KR,
    .reels = {.x = 146, .y = 174, .spinTime = 2.6f, .stagger = 0.3f},
    .symbols = g_sDR2_SymbolInfo,
    .bonus = &g_sDR2_Bonus,
};
