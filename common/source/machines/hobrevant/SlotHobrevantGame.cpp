/*
 * Sets out the Hobrevant machine as constant data: its symbols, and the record that joins them to
 * the model and the orb bonus.
 */
#include "machines/hobrevant/SlotHobrevant.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sHB_SymbolInfo[] = {
    {"WILD", "hb_sym_wild.plist", kWinFrames, 1.6f},
    {"THARVEL", "hb_sym_tharvel.png", kWinPulse},
    {"UNICORN", "hb_sym_unicorn.png", kWinTurn},
    {"ACE", "hb_sym_ace.png", kWinTurn},
    {"KING", "hb_sym_king.png", kWinPulse},
    {"QUEEN", "hb_sym_queen.png", kWinTurn},
    {"JACK", "hb_sym_jack.png", kWinPulse},
    {"TEN", "hb_sym_ten.png", kWinPulse},
    {"NINE", "hb_sym_nine.png", kWinPulse},
    {"BONUS", "hb_sym_bonus.plist", kWinFrames, 1.6f},
    {"FREESPINS", "hb_sym_free_spins.plist", kWinFrames, 1.25f},
};

// Only the address of the bonus record is needed here, so its extern declaration is enough for a
// constexpr.
constexpr SMachineInfo g_sHB_Machine = {
    .code = "HB",
    .gameScene = kScene_HobrevantGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 147, .y = 175},
    .symbols = g_sHB_SymbolInfo,
    .bonus = &g_sHB_Bonus,
};
