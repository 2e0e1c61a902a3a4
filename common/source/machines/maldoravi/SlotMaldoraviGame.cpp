/*
 * Supplies the constant data from which the shared game and help templates build this machine. The
 * record ties the symbol table to a math model, a reel position and the bonus, whose own data is
 * defined in the bonus source and reached here by address.
 */
#include "machines/maldoravi/SlotMaldoravi.h"

#include "math/MathModels.h"

// Two entries share the name HULA GIRL but differ in picture, and only the first has a sound.
constexpr sSymbolInfo g_sMX_SymbolInfo[] = {
    {"WILD", "mx_sym_wild.plist", kWinFrames, 1.5f},
    {"HULA GIRL", "mx_sym_woman.png", kWinPulse, 1, "mx_sym_woman1.ogg"},
    {"HULA GIRL", "mx_sym_woman2.png", kWinPulse},
    {"TRIBAL MAN", "mx_sym_man.png", kWinPulse},
    {"TIKI MASK", "mx_sym_mask.png", kWinFade},
    {"ACE", "mx_sym_ace.png", kWinTurn},
    {"KING", "mx_sym_king.png", kWinTurn},
    {"QUEEN", "mx_sym_queen.png", kWinPulse},
    {"JACK", "mx_sym_jack.png", kWinFade},
    {"BONUS", "mx_sym_bonus.plist", kWinFrames, 1.5f},
    {"FREESPINS", "mx_sym_free_spins.plist", kWinFrames, 1.5f},
};

constexpr SMachineInfo g_sMX_Machine = {
    .code = "MX",
    .gameScene = kScene_MaldoraviGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 171},
    .respinSounds = {.stem = "ow_respin", .shared = true},
    .symbols = g_sMX_SymbolInfo,
    .bonus = &g_sMX_Bonus,
};
