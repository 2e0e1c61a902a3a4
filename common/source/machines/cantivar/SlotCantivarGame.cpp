/*
 * Supplies the constant tables that make the shared slot machine into Cantivar: the symbols with
 * their art and win effects, and the record that joins them to a model and the oil well bonus.
 */
#include "machines/cantivar/SlotCantivar.h"

#include "math/MathModels.h"

// Fields go by position, so the roughneck's 1 has to be written out for the sound after it to land
// in the right one.
constexpr sSymbolInfo g_sCQ_SymbolInfo[] = {
    {"WILD", "cq_sym_wild.plist", kWinFrames},
    {"DROVANE", "cq_sym_drovane.png", kWinPulse},
    {"COWGIRL", "cq_sym_cowgirl.png", kWinPulse},
    {"ROUGHNECK", "cq_sym_roughneck.png", kWinPulse, 1, "cq_sym_roughnect.ogg"},
    {"BARREL", "cq_sym_barrel.png", kWinPulse},
    {"STATE", "cq_sym_oklahoma_state.png", kWinPulse},
    {"FLAG", "cq_sym_oklahoma_flag.png", kWinPulse},
    {"BULL", "cq_sym_bull.png", kWinPulse},
    {"QUELM WELL", "cq_sym_quelm_well.png", kWinPulse},
    {"BONUS", "cq_sym_bonus.plist", kWinFrames},
    {"FREESPINS", "cq_sym_free_spins.plist", kWinFrames, 1.6f},
};

constexpr SMachineInfo g_sCQ_Machine = {
    .code = "CQ",
    .gameScene = kScene_CantivarGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 142, .y = 169},
    .symbols = g_sCQ_SymbolInfo,
    .bonus = &g_sCQ_Bonus,
};
