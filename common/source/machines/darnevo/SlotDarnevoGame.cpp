/*
 * Describes the Darnevo machine for the shared game and help classes, and ties its symbols, math
 * model and bonus together.
 */
#include "machines/darnevo/SlotDarnevo.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sDV_SymbolInfo[] = {
    {"GHOST OF PAST", "dv_sym_ghost_past.plist", kWinFrames, 1.6f},
    {"GHOST OF PRESENT", "dv_sym_ghost_present.plist", kWinFrames, 1.6f},
    {"GHOST OF FUTURE", "dv_sym_ghost_future.plist", kWinFrames, 1.6f},
    {"THE CRATCHETS", "dv_sym_cratchets.png", kWinPulse},
    {"KNOCKER", "dv_sym_knocker.png", kWinPulse},
    {"TURKEY", "dv_sym_turkey.png", kWinPulse},
    {"CLOCK", "dv_sym_clock.png", kWinTurn},
    {"CANDLE", "dv_sym_candle.png", kWinTurn},
    {"WREATH", "dv_sym_wreath.png", kWinTurn},
    {"BONUS", "dv_sym_bonus.plist", kWinFrames, 1.6f},
    {"SCROOGE", "dv_sym_wild.plist", kWinFrames, 1.6f},
    {"FREESPINS", "dv_sym_free_spins.plist", kWinFrames, 1.6f},
};

// The model is shared with Drumwallow, so a change to it reaches both machines. Their symbol
// tables match in length, twelve entries, and both end with bonus, wild and free spins; here the
// wild is SCROOGE.
constexpr SMachineInfo g_sDV_Machine = {
    .code = "DV",
    .gameScene = kScene_DarnevoGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 145, .y = 170},
    .minWinTime = 3.5f,
    .symbols = g_sDV_SymbolInfo,
    .bonus = &g_sDV_Bonus,
};
