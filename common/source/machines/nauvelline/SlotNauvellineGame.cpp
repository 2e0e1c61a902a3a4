/*
 * Sets up this machine purely through constants that the shared game and help templates read. The
 * record brings together the symbols, a math model, the reel settings and a pointer to the bonus.
 */
#include "machines/nauvelline/SlotNauvelline.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sNV_SymbolInfo[] = {
    {"NEMO", "nv_sym_nemo.plist", kWinFrames, 1.25f},
    {"PROFESSOR", "nv_sym_professor.plist", kWinFrames, 1.25f},
    {"HELMET", "nv_sym_helmet.png", kWinPulse},
    {"TREASURE", "nv_sym_treasure.png", kWinPulse},
    {"SHARK", "nv_sym_shark.png", kWinPulse},
    {"SPADE", "nv_sym_spade.png", kWinTurn},
    {"HEART", "nv_sym_heart.png", kWinTurn},
    {"DIAMOND", "nv_sym_diamond.png", kWinTurn},
    {"CLUB", "nv_sym_club.png", kWinTurn},
    {"BONUS", "nv_sym_bonus.plist", kWinFrames, 1.25f},
    {"WILD", "nv_sym_wild.plist", kWinFrames, 1.25f},
    {"FREESPINS", "nv_sym_free_spins.plist", kWinFrames, 1.25f},
};

// Besides their position, the reels get their own spin time and stagger here.
constexpr SMachineInfo g_sNV_Machine = {
    .code = "NV",
    .gameScene = kScene_NauvellineGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 146, .y = 174, .spinTime = 2.6f, .stagger = 0.3f},
    .symbols = g_sNV_SymbolInfo,
    .bonus = &g_sNV_Bonus,
};
