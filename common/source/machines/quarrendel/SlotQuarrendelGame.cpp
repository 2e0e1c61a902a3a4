/*
 * Constant data for the machine: twelve symbols, and the record that joins them to the math model,
 * the sounds, the help pages and the bonus.
 */
#include "machines/quarrendel/SlotQuarrendel.h"

#include "math/MathModels.h"

// The court cards and the royal characters have rows of their own, so KING and KING OF HEARTS are
// different symbols with different art and sounds. Where a sound is given, the scale before it
// must be written too, even when it is just 1.
constexpr sSymbolInfo g_sQJ_SymbolInfo[] = {
    {"ALICE", "qj_sym_alice.plist", kWinFrames, 1.25f},
    {"QUEEN OF HEARTS", "qj_sym_queen.png", kWinPulse, 1, "qj_sym_queen_of_hearts.ogg"},
    {"KING OF HEARTS", "qj_sym_king.png", kWinPulse, 1, "qj_sym_king_of_hearts.ogg"},
    {"RABBIT", "qj_sym_rabbit.png", kWinPulse},
    {"CATERPILLAR", "qj_sym_caterpillar.png", kWinTurn},
    {"ACE", "qj_sym_poker_ace.png", kWinTurn, 1, "qj_sym_ace.ogg"},
    {"KING", "qj_sym_poker_king.png", kWinPulse, 1, "qj_sym_king.ogg"},
    {"QUEEN", "qj_sym_poker_queen.png", kWinTurn, 1, "qj_sym_queen.ogg"},
    {"JACK", "qj_sym_poker_jack.png", kWinPulse, 1, "qj_sym_jack.ogg"},
    {"BONUS", "qj_sym_bonus.plist", kWinFrames, 1.25f},
    {"MAD HATTER", "qj_sym_mad_hatter.plist", kWinFrames, 1.25f},
    {"FREESPINS", "qj_sym_free_spins.plist", kWinFrames, 1.25f, "qj_sym_free_spin.ogg"},
};

// Background and help pages are both marked as jpg, each by a setting of its own, so changing the
// format of one leaves the other alone.
constexpr SMachineInfo g_sQJ_Machine = {
    .code = "QJ",
    .gameScene = kScene_QuarrendelGame,
    .model = &g_pMathModel_WV,
    .backgroundType = "jpg",
    .reels = {.x = 144, .y = 172},
    .respinSounds = {.stem = "ow_respin", .shared = true},
    .symbols = g_sQJ_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sQJ_Bonus,
};
