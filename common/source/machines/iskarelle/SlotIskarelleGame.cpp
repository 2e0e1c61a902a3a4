/*
 * Holds the data that makes the shared machine classes into Iskarelle: a symbol table and the
 * record that uses it.
 */
#include "machines/iskarelle/SlotIskarelle.h"

#include "math/MathModels.h"

// WILD names rows 0 and 2, so a name does not identify a row. BIG WIN has a null file. The 1
// before some sounds is written out because positional initialisers cannot skip a value.
constexpr sSymbolInfo g_sIK_SymbolInfo[] = {
    {"WILD", "ik_sym_wild1.plist", kWinFrames, 1.25f, "ik_sym_wild.ogg"},
    {"BIG WIN", nullptr, kWinBlink},
    {"WILD", "ik_sym_wild2.plist", kWinFrames, 1.25f, "ik_sym_wild.ogg"},
    {"LOGO", "ik_sym_logo.png", kWinPulse},
    {"ISKARELLE", "ik_sym_iskarelle.png", kWinPulse},
    {"PRINCE", "ik_sym_prince.png", kWinPulse},
    {"EVIL QUEEN", "ik_sym_evilqueen.png", kWinPulse, 1, "ik_sym_evil_queen.ogg"},
    {"MIRROR", "ik_sym_mirror.png", kWinTurn},
    {"POISON APPLE", "ik_sym_poisonapple.png", kWinTurn, 1, "ik_sym_apple.ogg"},
    {"ACE", "ik_sym_ace.png", kWinTurn},
    {"KING", "ik_sym_king.png", kWinTurn},
    {"QUEEN", "ik_sym_queen.png", kWinSlowFade},
    {"JACK", "ik_sym_jack.png", kWinSlowFade},
    {"FREESPINS", "ik_sym_free_spins.plist", kWinFrames, 1.25f, "ik_sym_ten.ogg"},
};

constexpr SMachineInfo g_sIK_Machine = {
    .code = "IK",
    .gameScene = kScene_IskarelleGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 146, .y = 174},
    .symbols = g_sIK_SymbolInfo,
};
