/*
 * Constant data for the machine: eleven symbols, and the record that joins them to the math model
 * and the bonus.
 */
#include "machines/quillmont/SlotQuillmont.h"

#include "math/MathModels.h"

// Four of the banknote symbols have art named after the value of the note and not after the
// symbol, as TEBBERLY does with qm_sym_hundred.png, so look up the file by its row.
constexpr sSymbolInfo g_sQM_SymbolInfo[] = {
    {"WILD", "qm_sym_wild.plist", kWinFrames, 1.25f},
    {"TREASURY", "qm_sym_treasury.png", kWinPulse},
    {"TEBBERLY", "qm_sym_hundred.png", kWinPulse},
    {"OSMUNDE", "qm_sym_twenty.png", kWinPulse},
    {"HARLOWEN", "qm_sym_five.png", kWinPulse},
    {"DUNMARSH", "qm_sym_one.png", kWinPulse},
    {"RUSHMORE", "qm_sym_rushmore.png", kWinTurn},
    {"BELL", "qm_sym_bell.png", kWinTurn},
    {"COIN", "qm_sym_coin.png", kWinTurn},
    {"BONUS", "qm_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "qm_sym_free_spins.plist", kWinFrames, 1.25f, "qm_sym_free_spin.ogg"},
};

// The shortest win time is set to 5.5 for this machine in place of the default.
constexpr SMachineInfo g_sQM_Machine = {
    .code = "QM",
    .gameScene = kScene_QuillmontGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 165},
    .minWinTime = 5.5f,
    .symbols = g_sQM_SymbolInfo,
    .bonus = &g_sQM_Bonus,
};
