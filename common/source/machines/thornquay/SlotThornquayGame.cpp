/*
 * Thornquay's reels are set up by constants alone. The symbol table feeds the machine record, and
 * the record's bonus pointer leads on to the football bonus. The header's templates take the
 * record as their argument.
 */
#include "machines/thornquay/SlotThornquay.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sTQ_SymbolInfo[] = {
    {"PLAYER", "tq_sym_player.plist", kWinFrames, 1.25f},
    {"HELMET", "tq_sym_helmet.plist", kWinFrames, 1.25f},
    {"FINGER", "tq_sym_finger.plist", kWinFrames, 1.25f},
    {"WHISTLE", "tq_sym_whistle.plist", kWinFrames, 1.25f},
    {"ACE", "tq_sym_ace.png", kWinPulse},
    {"KING", "tq_sym_king.png", kWinPulse},
    {"QUEEN", "tq_sym_queen.png", kWinTurn},
    {"JACK", "tq_sym_jack.png", kWinTurn},
    {"TEN", "tq_sym_ten.png", kWinTurn},
    {"BONUS", "tq_sym_bonus.plist", kWinFrames, 1.25f},
    {"WILD", "tq_sym_wild.plist", kWinFrames, 1.5f},
    {"FREESPINS", "tq_sym_free_spins.plist", kWinFrames, 1.25f},
};

// The model field holds the address of a variable, which is a constant expression whatever the
// variable itself holds.
constexpr SMachineInfo g_sTQ_Machine = {
    .code = "TQ",
    .gameScene = kScene_ThornquayGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 142, .y = 174},
    .symbols = g_sTQ_SymbolInfo,
    .bonus = &g_sTQ_Bonus,
};
