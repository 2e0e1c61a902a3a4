/*
 * Sets up Corvamine as data for the shared slot machine classes, with its symbols, model, reel
 * timing and shortest win time.
 */
#include "machines/corvamine/SlotCorvamine.h"

#include "math/MathModels.h"

// BIG WIN names no picture, and its win effect is a blink, unlike the turns, pulses and frames of
// the rest.
constexpr sSymbolInfo g_sCV_SymbolInfo[] = {
    {"BRANNOC", "cv_sym_brannoc.plist", kWinFrames, 1.25f},
    {"BIG WIN", nullptr, kWinBlink},
    {"SIVVET", "cv_sym_sivvet.plist", kWinFrames, 1.25f},
    {"HOUSE", "cv_sym_house.png", kWinTurn},
    {"CUPCAKE", "cv_sym_cupcake.png", kWinTurn},
    {"GINGERBREAD MAN", "cv_sym_gingerbreadman.png", kWinPulse},
    {"COOKIE", "cv_sym_cookie.png", kWinPulse},
    {"PEPPERMINT", "cv_sym_peppermint.png", kWinPulse},
    {"GUMDROP", "cv_sym_gumdrop.png", kWinPulse},
    {"ACE", "cv_sym_ace.png", kWinTurn},
    {"KING", "cv_sym_king.png", kWinTurn},
    {"QUEEN", "cv_sym_queen.png", kWinTurn},
    {"JACK", "cv_sym_jack.png", kWinTurn},
    {"FREESPINS", "cv_sym_free_spins.plist", kWinFrames, 1.25f},
};

// No bonus is named here, which agrees with the header's use of CSlotBlankBonus for this machine.
constexpr SMachineInfo g_sCV_Machine = {
    .code = "CV",
    .gameScene = kScene_CorvamineGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 145, .y = 174, .spinTime = 2.6f, .stagger = 0.3f},
    .minWinTime = 4.5f,
    .symbols = g_sCV_SymbolInfo,
};
