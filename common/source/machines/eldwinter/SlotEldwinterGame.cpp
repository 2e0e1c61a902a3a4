/*
 * Describes the Eldwinter machine for the shared game and help classes. Unlike the other machines
 * here, it asks for jpg backgrounds and help pages.
 */
#include "machines/eldwinter/SlotEldwinter.h"

#include "math/MathModels.h"

// The fields are filled by position, so a scale of 1 has to be written out wherever a symbol has a
// sound of its own after it.
constexpr sSymbolInfo g_sEW_SymbolInfo[] = {
    {"WILD", "ew_sym_wild.plist", kWinFrames, 1.25f},
    {"FEMALE WITCH DOCTOR", "ew_sym_witchdoctor_woman.png", kWinPulse, 1, "ew_sym_woman.ogg"},
    {"MALE WITCH DOCTOR", "ew_sym_witchdoctor_man.png", kWinPulse, 1, "ew_sym_witch_doctor.ogg"},
    {"CAT", "ew_sym_cat.png", kWinPulse},
    {"CARDS", "ew_sym_cards.png", kWinPulse, 1, "ew_sym_tarot.ogg"},
    {"ACE", "ew_sym_ace.png", kWinTurn},
    {"KING", "ew_sym_king.png", kWinSlowFade},
    {"QUEEN", "ew_sym_queen.png", kWinTurn},
    {"JACK", "ew_sym_jack.png", kWinFade},
    {"BONUS", "ew_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "ew_sym_free_spins.plist", kWinFrames, 1.25f, "ew_sym_free_spin.ogg"},
};

// Shares its math model with Crestomir.
constexpr SMachineInfo g_sEW_Machine = {
    .code = "EW",
    .gameScene = kScene_EldwinterGame,
    .model = &g_pMathModel_OV,
    .backgroundType = "jpg",
    .reels = {.x = 144, .y = 172},
    .respinSounds = {.stem = "rq_respin", .shared = true},
    .symbols = g_sEW_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sEW_Bonus,
};
