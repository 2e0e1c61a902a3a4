/*
 * Describes the pet machine's symbols, math model and reels, and links its bonus.
 */
#include "machines/flandrise/SlotFlandrise.h"

#include "math/MathModels.h"

// Every symbol here plays frames on a win. The bonus, wild and free spins symbols are enlarged by
// 1.6, the others by 1.25. The bonus board reuses six of these sheets, so renaming one affects it
// too.
constexpr sSymbolInfo g_sFL_SymbolInfo[] = {
    {"LOGO", "fl_sym_logo.plist", kWinFrames, 1.25f},     {"DRAGON", "fl_sym_dragon.plist", kWinFrames, 1.25f},
    {"DOG", "fl_sym_dog.plist", kWinFrames, 1.25f},       {"CAT", "fl_sym_cat.plist", kWinFrames, 1.25f},
    {"CHIMP", "fl_sym_chimp.plist", kWinFrames, 1.25f},   {"PARROT", "fl_sym_parrot.plist", kWinFrames, 1.25f},
    {"RABBIT", "fl_sym_rabbit.plist", kWinFrames, 1.25f}, {"FISH", "fl_sym_fish.plist", kWinFrames, 1.25f},
    {"TURTLE", "fl_sym_turtle.plist", kWinFrames, 1.25f}, {"BONUS", "fl_sym_bonus.plist", kWinFrames, 1.6f},
    {"WILD", "fl_sym_wild.plist", kWinFrames, 1.6f},      {"FREESPINS", "fl_sym_free_spins.plist", kWinFrames, 1.6f},
};

constexpr SMachineInfo g_sFL_Machine = {
    .code = "FL",
    .gameScene = kScene_FlandriseGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 142, .y = 174},
    .symbols = g_sFL_SymbolInfo,
    .bonus = &g_sFL_Bonus,
};
