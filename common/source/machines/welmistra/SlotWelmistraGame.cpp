/*
 * Holds the reel symbols and the machine record that the game and help aliases are built on. The
 * record ties the symbols to a math model and to the pig bonus, whose own data lives with the
 * bonus class.
 */
#include "machines/welmistra/SlotWelmistra.h"

#include "math/MathModels.h"

// The bonus shows the three house pictures too, so renaming one of those files means changing
// kHousePictures as well.
constexpr sSymbolInfo g_sWM_SymbolInfo[] = {
    {"WILD", "wm_sym_1_wild.png", kWinPulse, 1.28f},
    {"CITY PIG", "wm_sym_2_citypig.plist", kWinFrames, 1.28f},
    {"LUMBERJACK PIG", "wm_sym_3_lumberjackpig.plist", kWinFrames, 1.28f},
    {"COUNTRY PIG", "wm_sym_4_countrypig.plist", kWinFrames, 1.28f},
    {"MONEY STACK", "wm_sym_5_moneystack.png", kWinPulse, 1.28f},
    {"BRICK HOUSE", "wm_sym_6_brickhouse.png", kWinTurn, 1.28f},
    {"STICK HOUSE", "wm_sym_7_stickhouse.png", kWinTurn, 1.28f},
    {"STRAW HOUSE", "wm_sym_8_strawhouse.png", kWinTurn, 1.28f},
    {"BIG BAD WOLF", "wm_sym_9_bigbadwolf.plist", kWinFrames, 1.28f},
    {"BONUS", "wm_sym_10_bonus.png", kWinPulse, 1.28f},
    {"FREESPINS", "wm_sym_11_free_spins.plist", kWinFrames, 1.28f},
};

// The help scale repeats the 1.28 of the symbol rows; change them together.
constexpr SMachineInfo g_sWM_Machine = {
    .code = "WM",
    .gameScene = kScene_WelmistraGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 171, .spinTime = 2.8f, .stagger = 0.35f},
    .spinSounds = {.count = 3},
    .respinSounds = {.count = 1},
    .symbols = g_sWM_SymbolInfo,
    .help = {.symbolScale = 1.28f},
    .bonus = &g_sWM_Bonus,
};
