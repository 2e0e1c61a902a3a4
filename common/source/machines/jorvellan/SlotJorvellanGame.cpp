/*
 * Defines Jorvellan by data alone: fourteen symbols and a machine record built on them, with no
 * bonus record.
 */
#include "machines/jorvellan/SlotJorvellan.h"

#include "math/MathModels.h"

// The file pointer of BIG WIN is null, so code that reads this table must allow for that. The two
// WILD rows share a name and differ only in their sheet.
constexpr sSymbolInfo g_sJV_SymbolInfo[] = {
    {"WILD", "jv_sym_wild1.plist", kWinFrames, 1.6f},
    {"BIG WIN", nullptr, kWinBlink},
    {"WILD", "jv_sym_wild2.plist", kWinFrames, 1.6f},
    {"CORNUCOPIA", "jv_sym_cornucopia.png", kWinPulse},
    {"SWEET POTATOES", "jv_sym_sweetpotatoes.png", kWinPulse},
    {"GREEN BEANS", "jv_sym_greenbeans.png", kWinPulse},
    {"MASHED POTATOES", "jv_sym_mashedpotatoes.png", kWinPulse},
    {"STUFFING", "jv_sym_stuffing.png", kWinTurn},
    {"CRANBERRY SAUCE", "jv_sym_cranberrysauce.png", kWinTurn},
    {"ACE", "jv_sym_ace.png", kWinTurn},
    {"KING", "jv_sym_king.png", kWinSlowFade},
    {"QUEEN", "jv_sym_queen.png", kWinSlowFade},
    {"JACK", "jv_sym_jack.png", kWinSlowFade},
    {"FREESPINS", "jv_sym_free_spins.plist", kWinFrames, 1.6f},
};

// Spins and respins each set a count of five, and neither gives a stem or the shared flag.
constexpr SMachineInfo g_sJV_Machine = {
    .code = "JV",
    .gameScene = kScene_JorvellanGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 145, .y = 167},
    .minWinTime = 3.5f,
    .spinSounds = {.count = 5},
    .respinSounds = {.count = 5},
    .symbols = g_sJV_SymbolInfo,
};
