/*
 * Constant data sets up the Sabrovene machine. The symbol table goes into the machine record,
 * which also holds the address of the bonus record defined in the bonus source. The header's
 * templates then take the machine record as their argument.
 */
#include "machines/sabrovene/SlotSabrovene.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sSB_SymbolInfo[] = {
    {"KUMARI", "sb_sym_woman_1.png", kWinPulse},
    {"LEELA", "sb_sym_woman_2.png", kWinPulse},
    {"INDIRA", "sb_sym_woman_3.png", kWinPulse},
    {"TIGER", "sb_sym_tiger.png", kWinPulse},
    {"ELEPHANT", "sb_sym_elephant.png", kWinFade},
    {"ACE", "sb_sym_ace.png", kWinTurn},
    {"KING", "sb_sym_king.png", kWinFade},
    {"QUEEN", "sb_sym_queen.png", kWinTurn},
    {"JACK", "sb_sym_jack.png", kWinSlowFade},
    {"BONUS", "sb_sym_bonus.plist", kWinFrames, 1.25f},
    {"WILD", "sb_sym_wild.plist", kWinFrames, 1.25f},
    {"FREESPINS", "sb_sym_free_spins.plist", kWinFrames, 1.25f, "sb_sym_free_spin.ogg"},
};

// The spin sound stem is the one Rusquell uses, and the math model also serves Thornquay and
// Umbravine, so a change to either reaches other machines.
constexpr SMachineInfo g_sSB_Machine = {
    .code = "SB",
    .gameScene = kScene_SabroveneGame,
    .model = &g_pMathModel_WV,
    .backgroundType = "jpg",
    .reels = {.x = 143, .y = 172},
    .spinSounds = {.stem = "rq_reel_spin", .shared = true},
    .winBoxesUnderSymbols = false,
    .symbols = g_sSB_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sSB_Bonus,
};
