/*
 * Umbravine's reels are described by constants. The symbol table goes into the machine record,
 * which also points to the archery bonus, and the header's templates take the record as their
 * argument.
 */
#include "machines/umbravine/SlotUmbravine.h"

#include "math/MathModels.h"

// The label and the file need not agree: WILD shows ub_sym_umbravine.plist and FREESPINS shows
// ub_sym_marian.plist.
constexpr sSymbolInfo g_sUB_SymbolInfo[] = {
    {"SHERIFF", "ub_sym_sheriff.png", kWinPulse, 1.25f},
    {"LITTLE JOHN", "ub_sym_little_john.png", kWinPulse, 1.25f},
    {"LADY IN WAITING", "ub_sym_lady_in_waiting.png", kWinPulse, 1.25f},
    {"ACE", "ub_sym_ace.png", kWinPulse},
    {"KING", "ub_sym_king.png", kWinSlowFade},
    {"QUEEN", "ub_sym_queen.png", kWinSlowFade},
    {"JACK", "ub_sym_jack.png", kWinTurn},
    {"TEN", "ub_sym_ten.png", kWinTurn},
    {"NINE", "ub_sym_nine.png", kWinTurn},
    {"BONUS", "ub_sym_bonus.plist", kWinFrames, 1.6f},
    {"WILD", "ub_sym_umbravine.plist", kWinFrames, 1.6f},
    {"FREESPINS", "ub_sym_marian.plist", kWinFrames, 1.6f, "ub_sym_free_spin.ogg"},
};

constexpr SMachineInfo g_sUB_Machine = {
    .code = "UB",
    .gameScene = kScene_UmbravineGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 143, .y = 172},
    .symbols = g_sUB_SymbolInfo,
    .bonus = &g_sUB_Bonus,
};
