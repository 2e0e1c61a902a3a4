/*
 * Describes a machine that has no bonus game of its own, as constants for the shared templates.
 * The record joins the symbols to a math model, a reel position and two sets of shared reel
 * sounds, and it names no bonus.
 */
#include "machines/nemblart/SlotNemblart.h"

#include "math/MathModels.h"

// BIG WIN has a null picture name, so code that walks this table must allow for a symbol without a
// picture.
constexpr sSymbolInfo g_sNB_SymbolInfo[] = {
    {"RED SEVEN", "nb_sym_red_seven_wild.plist", kWinFrames, 1.25f, "nb_sym_red_seven.ogg"},
    {"BIG WIN", nullptr, kWinBlink},
    {"BLUE SEVEN", "nb_sym_blue_seven_wild.plist", kWinFrames, 1.25f, "nb_sym_blue_seven.ogg"},
    {"SHE DEVIL", "nb_sym_shedevil.png", kWinPulse, 1, "nb_sym_she_devil.ogg"},
    {"MELON", "nb_sym_melon.png", kWinTurn},
    {"GRAPES", "nb_sym_grapes.png", kWinTurn},
    {"LEMON", "nb_sym_lemon.png", kWinTurn},
    {"ACE", "nb_sym_ace.png", kWinTurn},
    {"KING", "nb_sym_king.png", kWinPulse},
    {"QUEEN", "nb_sym_queen.png", kWinPulse},
    {"JACK", "nb_sym_jack.png", kWinFlicker},
    {"TEN", "nb_sym_ten.png", kWinFade},
    {"NINE", "nb_sym_nine.png", kWinFade},
    {"FREESPINS", "nb_sym_free_spins.plist", kWinFrames, 1.25f, "nb_sym_free_spin.ogg"},
};

constexpr SMachineInfo g_sNB_Machine = {
    .code = "NB",
    .gameScene = kScene_NemblartGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 145, .y = 167},
    .spinSounds = {.stem = "rq_reel_spin", .shared = true},
    .respinSounds = {.stem = "rq_respin", .shared = true},
    .symbols = g_sNB_SymbolInfo,
};
