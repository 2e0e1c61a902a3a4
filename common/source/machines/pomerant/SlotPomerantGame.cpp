/*
 * Constant data for the machine: twelve animated symbols, and the record that joins them to the
 * math model and the bonus.
 */
#include "machines/pomerant/SlotPomerant.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sPN_SymbolInfo[] = {
    {"PARIS", "pn_sym_paris.plist", kWinFrames, 1.5f},   {"EGYPT", "pn_sym_egypt.plist", kWinFrames, 1.5f},
    {"ROME", "pn_sym_rome.plist", kWinFrames, 1.5f},     {"GREECE", "pn_sym_greece.plist", kWinFrames, 1.5f},
    {"CHINA", "pn_sym_china.plist", kWinFrames, 1.5f},   {"SYDNEY", "pn_sym_sydney.plist", kWinFrames, 1.5f},
    {"BRAZIL", "pn_sym_brazil.plist", kWinFrames, 1.5f}, {"MACHU PICCHU", "pn_sym_machupicchu.plist", kWinFrames, 1.5f},
    {"LONDON", "pn_sym_london.plist", kWinFrames, 1.5f}, {"BONUS", "pn_sym_bonus.plist", kWinFrames, 1.5f},
    {"WILD", "pn_sym_wild.plist", kWinFrames, 1.5f},     {"FREESPINS", "pn_sym_free_spins.plist", kWinFrames, 1.5f},
};

// The math model is also the one that Quarrendel uses, so a change to it reaches both machines.
// The two symbol tables line up, with BONUS tenth and FREESPINS twelfth in each.
constexpr SMachineInfo g_sPN_Machine = {
    .code = "PN",
    .gameScene = kScene_PomerantGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 142, .y = 174},
    .symbols = g_sPN_SymbolInfo,
    .bonus = &g_sPN_Bonus,
};
