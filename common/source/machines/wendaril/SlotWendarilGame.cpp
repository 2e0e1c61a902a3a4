/*
 * Lists the symbols of the cave machine and gathers them with its scene, reel position, math model
 * and bonus in one constant record. The game and help aliases take that record as their template
 * argument.
 */
#include "machines/wendaril/SlotWendaril.h"

#include "math/MathModels.h"

// LOGO is the row that uses the wild sheet, so look for it under that name.
constexpr sSymbolInfo g_sWD_SymbolInfo[] = {
    {"PROFESSOR", "wd_sym_professor.png", kWinPulse}, {"NEPHEW", "wd_sym_nephew.png", kWinPulse},
    {"GUIDE", "wd_sym_guide.png", kWinPulse},         {"SEA MONSTER", "wd_sym_sea_monster.png", kWinPulse},
    {"MUSHROOMS", "wd_sym_mushrooms.png", kWinPulse}, {"SPADE", "wd_sym_spade.png", kWinPulse},
    {"HEART", "wd_sym_heart.png", kWinPulse},         {"DIAMOND", "wd_sym_diamond.png", kWinPulse},
    {"CLUB", "wd_sym_club.png", kWinPulse},           {"BONUS", "wd_sym_bonus.plist", kWinFrames, 1.25f},
    {"LOGO", "wd_sym_wild.plist", kWinFrames, 1.25f}, {"FREESPINS", "wd_sym_free_spins.plist", kWinFrames, 1.25f},
};

// Must follow the symbol table, which it refers to by name.
constexpr SMachineInfo g_sWD_Machine = {
    .code = "WD",
    .gameScene = kScene_WendarilGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 145, .y = 167},
    .minWinTime = 3.5f,
    .symbols = g_sWD_SymbolInfo,
    .bonus = &g_sWD_Bonus,
};
