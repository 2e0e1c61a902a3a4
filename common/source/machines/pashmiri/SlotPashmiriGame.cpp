/*
 * Describes the Pashmiri slot as constant data: twelve symbols with their art and win effects, and
 * the machine record that joins them to a maths model, the reels' position and speed, and the ball
 * bonus.
 */
#include "machines/pashmiri/SlotPashmiri.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sPZ_SymbolInfo[] = {
    {"WILD", "pz_sym_wild.plist", kWinFrames, 1.6f},
    {"PASHMIRI", "pz_sym_pashmiri.plist", kWinFrames, 1.6f},
    {"PRINCE", "pz_sym_prince.plist", kWinFrames, 1.6f},
    {"STEP MOTHER", "pz_sym_stepmother.png", kWinPulse},
    {"STEP SISTERS", "pz_sym_stepsisters.png", kWinPulse},
    {"SLIPPER", "pz_sym_slipper.png", kWinPulse},
    {"HORSES", "pz_sym_horses.png", kWinTurn, 1, "pz_sym_carriage.ogg"},
    {"MICE", "pz_sym_mice.png", kWinTurn, 1, "pz_sym_horses.ogg"},
    {"CARRIAGE", "pz_sym_carriage.png", kWinTurn, 1, "pz_sym_mice.ogg"},
    {"PUMPKIN", "pz_sym_pumpkin.png", kWinFade},
    {"BONUS", "pz_sym_bonus.plist", kWinFrames, 1.6f},
    {"FREESPINS", "pz_sym_free_spins.plist", kWinFrames, 1.6f},
};

// Uses the same maths model as Oltramesh, which also has twelve symbols with BONUS and FREESPINS
// last. Fields not named here keep their defaults.
constexpr SMachineInfo g_sPZ_Machine = {
    .code = "PZ",
    .gameScene = kScene_PashmiriGame,
    .model = &g_pMathModel_FZ,
    .reels = {.x = 144, .y = 170, .speed = -120},
    .symbols = g_sPZ_SymbolInfo,
    .bonus = &g_sPZ_Bonus,
};
