/*
 * Holds Lustrevale's symbols and settings, on which the shared templates base its reels, help and
 * blank bonus scenes.
 */
#include "machines/lustrevale/SlotLustrevale.h"

#include "math/MathModels.h"

// ATHENA and APHRODITE take rows 0 and 2, where Iskarelle and Jorvellan have WILD, and their
// sheets are named as wilds. BIG WIN between them has a null file.
constexpr sSymbolInfo g_sLV_SymbolInfo[] = {
    {"ATHENA", "lv_sym_athena_wild.plist", kWinFrames, 1.25f, "lv_sym_woman_1.ogg"},
    {"BIG WIN", nullptr, kWinBlink},
    {"APHRODITE", "lv_sym_aphrodite_wild.plist", kWinFrames, 1.25f, "lv_sym_woman_2.ogg"},
    {"COIN", "lv_sym_coin.png", kWinPulse},
    {"HELMET", "lv_sym_helmet.png", kWinPulse},
    {"HARP", "lv_sym_harp.png", kWinPulse},
    {"VASE", "lv_sym_vase.png", kWinPulse},
    {"ACE", "lv_sym_ace.png", kWinTurn},
    {"KING", "lv_sym_king.png", kWinFade},
    {"QUEEN", "lv_sym_queen.png", kWinTurn},
    {"JACK", "lv_sym_jack.png", kWinFade},
    {"TEN", "lv_sym_ten.png", kWinFade},
    {"NINE", "lv_sym_nine.png", kWinSlowFade},
    {"FREESPINS", "lv_sym_free_spins.plist", kWinFrames, 1.25f, "lv_sym_free_spin.ogg"},
};

// The background and the help pages each have their own type field, so moving one of them away
// from jpg leaves the other as it is.
constexpr SMachineInfo g_sLV_Machine = {
    .code = "LV",
    .gameScene = kScene_LustrevaleGame,
    .model = &g_pMathModel_RQ,
    .backgroundType = "jpg",
    .reels = {.x = 144, .y = 172},
    .spinSounds = {.stem = "rq_reel_spin", .shared = true},
    .respinSounds = {.stem = "rq_respin", .shared = true},
    .symbols = g_sLV_SymbolInfo,
    .help = {.pageType = "jpg"},
};
