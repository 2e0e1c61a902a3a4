/*
 * Supplies the symbol table and the machine record behind the aliases in the header. The record
 * names no bonus of its own, and the header pairs the machine with CSlotBlankBonus.
 */
#include "machines/vostrani/SlotVostrani.h"

#include "math/MathModels.h"

// BIG WIN has no picture of its own. From the second WILD on, the number in the file name equals
// the zero-based row: TV in row 3 is vt_sym_3, so an inserted row breaks the match.
constexpr sSymbolInfo g_sVT_SymbolInfo[] = {
    {"WILD", "vt_sym_1_wild_1.plist", kWinFrames, 1.2f},
    {"BIG WIN", nullptr, kWinBlink},
    {"WILD", "vt_sym_2_wild_2.plist", kWinFrames, 1.2f},
    {"TV", "vt_sym_3_tv.plist", kWinFrames},
    {"NEWSPAPER", "vt_sym_4_newspaper.plist", kWinFrames},
    {"PLANET", "vt_sym_5_planet.png", kWinPulse},
    {"GUN", "vt_sym_6_gun.png", kWinPulse},
    {"ACE", "vt_sym_7_ace.png", kWinTurn},
    {"KING", "vt_sym_8_king.png", kWinTurn},
    {"QUEEN", "vt_sym_9_queen.png", kWinTurn},
    {"JACK", "vt_sym_10_jack.png", kWinSlowFade},
    {"TEN", "vt_sym_11_ten.png", kWinSlowFade},
    {"NINE", "vt_sym_12_nine.png", kWinFade},
    {"FREESPINS", "vt_sym_13_free_spins.plist", kWinFrames, 1.2f},
};

constexpr SMachineInfo g_sVT_Machine = {
    .code = "VT",
    .gameScene = kScene_VostraniGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 145, .y = 167},
    .minWinTime = 3.5f,
    .symbols = g_sVT_SymbolInfo,
};
