/*
 * Constant data for the machine: fourteen symbols, and the record that joins them to the math
 * model and the bonus.
 */
#include "machines/quendrel/SlotQuendrel.h"

#include "math/MathModels.h"

// Only the three plist symbols, WILD, BONUS and FREESPINS, play frames and are enlarged. The rest
// are still pictures, moved by a pulse, a turn or a slow fade.
constexpr sSymbolInfo g_sQD_SymbolInfo[] = {
    {"WILD", "qd_sym_wild.plist", kWinFrames, 1.25f},
    {"GENIE", "qd_sym_genie.png", kWinPulse},
    {"PRINCESS", "qd_sym_princess.png", kWinPulse},
    {"RING", "qd_sym_ring.png", kWinPulse},
    {"CARPET", "qd_sym_carpet.png", kWinPulse},
    {"SWORD", "qd_sym_sword.png", kWinPulse},
    {"ACE", "qd_sym_ace.png", kWinTurn},
    {"KING", "qd_sym_king.png", kWinTurn},
    {"QUEEN", "qd_sym_queen.png", kWinTurn},
    {"JACK", "qd_sym_jack.png", kWinSlowFade},
    {"TEN", "qd_sym_ten.png", kWinSlowFade},
    {"NINE", "qd_sym_nine.png", kWinSlowFade},
    {"BONUS", "qd_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "qd_sym_free_spins.plist", kWinFrames, 1.25f},
};

// The model goes by other letters than the machine's code, so neither can be worked out from the
// other.
constexpr SMachineInfo g_sQD_Machine = {
    .code = "QD",
    .gameScene = kScene_QuendrelGame,
    .model = &g_pMathModel_KR,
    .reels = {.x = 145, .y = 172},
    .minWinTime = 3.5f,
    .symbols = g_sQD_SymbolInfo,
    .bonus = &g_sQD_Bonus,
};
