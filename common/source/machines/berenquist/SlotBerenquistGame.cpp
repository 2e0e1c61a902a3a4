/*
 * Describes the slot machine as data: its symbols with their art and winning effect, and a record
 * joining them to a math model, the reel position and the pick bonus. The game and help screens
 * are instantiated from that record; fields not named here keep their defaults.
 */
#include "machines/berenquist/SlotBerenquist.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sBQ_SymbolInfo[] = {
    {"WILD", "bq_sym_wild.plist", kWinFrames, 1.25f},
    {"GELT", "bq_sym_gelt.png", kWinPulse},
    {"SUFGANIYOT", "bq_sym_sufganiyot.png", kWinPulse},
    {"BREAD", "bq_sym_bread.png", kWinPulse},
    {"ACE", "bq_sym_ace.png", kWinTurn},
    {"KING", "bq_sym_king.png", kWinTurn},
    {"QUEEN", "bq_sym_queen.png", kWinTurn},
    {"JACK", "bq_sym_jack.png", kWinTurn},
    {"TEN", "bq_sym_ten.png", kWinTurn},
    {"BONUS", "bq_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "bq_sym_free_spins.plist", kWinFrames, 1.5f},
};

constexpr SMachineInfo g_sBQ_Machine = {
    .code = "BQ",
    .gameScene = kScene_BerenquistGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 174},
    .symbols = g_sBQ_SymbolInfo,
    .bonus = &g_sBQ_Bonus,
};
