/*
 * Supplies the constants behind the Kelmaro scenes: the symbols, then the record that the class
 * templates take as their argument.
 */
#include "machines/kelmaro/SlotKelmaro.h"

#include "math/MathModels.h"

// As in the other tables used with this model here, BIG WIN is at index 1 with a null file and
// FREESPINS is at 13. Rows that end early leave the remaining fields to their defaults.
constexpr sSymbolInfo g_sKM_SymbolInfo[] = {
    {"RED SEVEN", "km_sym_red_seven.plist", kWinFrames, 1.25f},
    {"BIG WIN", nullptr, kWinBlink},
    {"BLUE SEVEN", "km_sym_blue_seven.plist", kWinFrames, 1.25f},
    {"KELMARO", "km_sym_kelmarologo.plist", kWinFrames, 1.6f},
    {"TRIPLE BARS", "km_sym_bar3.plist", kWinFrames, 1.25f},
    {"DOUBLE BARS", "km_sym_bar2.plist", kWinFrames},
    {"BAR", "km_sym_bar1.plist", kWinFrames},
    {"BELL", "km_sym_bell.plist", kWinFrames, 1.25f},
    {"ACE", "km_sym_ace.png", kWinPulse},
    {"KING", "km_sym_king.png", kWinPulse},
    {"QUEEN", "km_sym_queen.png", kWinPulse},
    {"JACK", "km_sym_jack.png", kWinPulse},
    {"TEN", "km_sym_ten.png", kWinPulse},
    {"FREESPINS", "km_sym_free_spins.plist", kWinFrames},
};

constexpr SMachineInfo g_sKM_Machine = {
    .code = "KM",
    .gameScene = kScene_KelmaroGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 146, .y = 175},
    .spinSounds = {.stem = "rq_reel_spin", .shared = true},
    .respinSounds = {.stem = "rq_respin", .shared = true},
    .symbols = g_sKM_SymbolInfo,
};
