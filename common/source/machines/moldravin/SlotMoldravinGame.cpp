/*
 * Gives the shared game and help templates the fixed facts of this machine. One record points to
 * the symbol table, the math model and the bonus, and sets where the reels stand.
 */
#include "machines/moldravin/SlotMoldravin.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sMZ_SymbolInfo[] = {
    {"MONSTER", "mz_sym_monster.png", kWinPulse},
    {"DOCTOR", "mz_sym_doctor.png", kWinPulse},
    {"BRAIN", "mz_sym_brain.png", kWinPulse},
    {"LANTERN", "mz_sym_lantern.png", kWinPulse},
    {"ACE", "mz_sym_ace.png", kWinTurn},
    {"KING", "mz_sym_king.png", kWinSlowFade},
    {"QUEEN", "mz_sym_queen.png", kWinTurn},
    {"JACK", "mz_sym_jack.png", kWinSlowFade},
    {"TEN", "mz_sym_ten.png", kWinFade},
    {"BONUS", "mz_sym_bonus.plist", kWinFrames, 1.25f},
    {"WILD", "mz_sym_wild.plist", kWinFrames, 1.25f},
    {"FREESPINS", "mz_sym_free_spins.plist", kWinFrames, 1.25f},
};

// This record also sets a minimum win time of 3.5, while fields it leaves out keep their defaults.
constexpr SMachineInfo g_sMZ_Machine = {
    .code = "MZ",
    .gameScene = kScene_MoldravinGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 148, .y = 171},
    .minWinTime = 3.5f,
    .symbols = g_sMZ_SymbolInfo,
    .bonus = &g_sMZ_Bonus,
};
