/*
 * Defines the data that turns the shared game and help templates into this machine. The symbol
 * table is local to this source, while the machine record is seen by others and leads to the
 * table, the math model and the bonus.
 */
#include "machines/nantreve/SlotNantreve.h"

#include "math/MathModels.h"

// Only the three plist symbols play frames, and the rest pulse.
constexpr sSymbolInfo g_sNQ_SymbolInfo[] = {
    {"ORANGE BUTTERFLY", "nq_sym_orange_butterfly.png", kWinPulse},
    {"PURPLE BUTTERFLY", "nq_sym_purple_butterfly.png", kWinPulse},
    {"BLUE BUTTERFLY", "nq_sym_blue_butterfly.png", kWinPulse},
    {"GOLD RING", "nq_sym_gold_ring.png", kWinPulse},
    {"DIAMOND", "nq_sym_diamond.png", kWinPulse},
    {"RUBY", "nq_sym_ruby.png", kWinPulse},
    {"EMERALD", "nq_sym_emerald.png", kWinPulse},
    {"GOLD COIN", "nq_sym_gold_coin.png", kWinPulse},
    {"FLOWER", "nq_sym_flower.png", kWinPulse},
    {"BONUS", "nq_sym_bonus.plist", kWinFrames, 1.25f},
    {"WILD", "nq_sym_wild.plist", kWinFrames, 1.25f},
    {"FREESPINS", "nq_sym_free_spins.plist", kWinFrames, 1.25f},
};

constexpr SMachineInfo g_sNQ_Machine = {
    .code = "NQ",
    .gameScene = kScene_NantreveGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 142, .y = 174},
    .symbols = g_sNQ_SymbolInfo,
    .bonus = &g_sNQ_Bonus,
};
