/*
 * Two constant tables describe the Rusquell machine: its symbols, and the machine record that
 * takes them in. The header passes the record as a template argument to the game, help and bonus
 * classes, so the machine is set up by data alone. No bonus record is named, in keeping with the
 * blank bonus in the header.
 */
#include "machines/rusquell/SlotRusquell.h"

#include "math/MathModels.h"

// BIG WIN has nullptr for its file, so whatever reads that column must allow for a symbol without
// a picture.
constexpr sSymbolInfo g_sRQ_SymbolInfo[] = {
    {"RED SEVEN", "rq_sym_red_seven.plist", kWinFrames, 1.25f},
    {"BIG WIN", nullptr, kWinBlink},
    {"BLUE SEVEN", "rq_sym_blue_seven.plist", kWinFrames, 1.25f},
    {"KING TUT", "rq_sym_king_tut.png", kWinPulse, 1, "rq_sym_tut.ogg"},
    {"PYRAMID", "rq_sym_pyramid.png", kWinFade},
    {"CAT", "rq_sym_cat.png", kWinSlowFade},
    {"VASE", "rq_sym_vase.png", kWinFade},
    {"ACE", "rq_sym_ace.png", kWinTwirl},
    {"KING", "rq_sym_king.png", kWinPulse},
    {"QUEEN", "rq_sym_queen.png", kWinPulse},
    {"JACK", "rq_sym_jack.png", kWinPulse},
    {"TEN", "rq_sym_ten.png", kWinTurn},
    {"NINE", "rq_sym_nine.png", kWinTurn},
    {"FREESPINS", "rq_sym_free_spins.plist", kWinFrames, 1.25f, "rq_sym_free_spin.ogg"},
};

constexpr SMachineInfo g_sRQ_Machine = {
    .code = "RQ",
    .gameScene = kScene_RusquellGame,
    .model = &g_pMathModel_RQ,
    .backgroundType = "jpg",
    .reels = {.x = 145, .y = 167},
    .spinSounds = {.stem = "rq_reel_spin", .shared = true},
    .respinSounds = {.stem = "rq_respin", .shared = true},
    .symbols = g_sRQ_SymbolInfo,
    .help = {.pageType = "jpg"},
};
