/*
 * Describes one slot machine purely as constant data: a symbol table and the machine record that
 * points to it, to a math model and to a bonus record defined elsewhere.
 */
#include "machines/veshanni/SlotVeshanni.h"

#include "math/MathModels.h"

// Rows with a .plist sheet win with kWinFrames and rows with a single .png with kWinPulse, so a
// new kind of picture needs a matching win style.
constexpr sSymbolInfo g_sVH_SymbolInfo[] = {
    {"PAPA BEAR", "vh_sym_papabear.plist", kWinFrames, 1.25f},
    {"MAMA BEAR", "vh_sym_mamabear.plist", kWinFrames, 1.25f},
    {"BABY BEAR", "vh_sym_babybear.plist", kWinFrames, 1.25f},
    {"CHAIR", "vh_sym_chair.plist", kWinFrames, 1.25f},
    {"ACE", "vh_sym_ace.png", kWinPulse},
    {"KING", "vh_sym_king.png", kWinPulse},
    {"QUEEN", "vh_sym_queen.png", kWinPulse},
    {"JACK", "vh_sym_jack.png", kWinPulse},
    {"TEN", "vh_sym_ten.png", kWinPulse},
    {"BONUS", "vh_sym_bonus.plist", kWinFrames, 1.6f},
    {"WILD", "vh_sym_wild.plist", kWinFrames, 1.6f},
    {"FREESPINS", "vh_sym_free_spins.plist", kWinFrames, 1.6f},
};

// Wendaril and Wistaval point to the same math model, so a change in it reaches all three
// machines.
constexpr SMachineInfo g_sVH_Machine = {
    .code = "VH",
    .gameScene = kScene_VeshanniGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 145, .y = 167},
    .minWinTime = 3.5f,
    .symbols = g_sVH_SymbolInfo,
    .bonus = &g_sVH_Bonus,
};
