/*
 * Constant data for the machine: twelve symbols, and the record that joins them to the math model,
 * the reel timing, the wild reel, the help text and the bonus. The game and help classes in the
 * header are templates over that record, so what sets this machine apart is written as data.
 */
#include "machines/pentrocle/SlotPentrocle.h"

#include "math/MathModels.h"

// The four plist symbols share a scale of 1.6, and the still pictures leave the scale at its
// default.
constexpr sSymbolInfo g_sPTC_SymbolInfo[] = {
    {"WILD", "ptc_sym_01_wild.png", kWinPulse},
    {"TURKEY", "ptc_sym_02_turkey.plist", kWinFrames, 1.6f},
    {"SWAN", "ptc_sym_03_swan.plist", kWinFrames, 1.6f},
    {"DUCK", "ptc_sym_04_duck.png", kWinFade},
    {"PARTRIDGE", "ptc_sym_05_partridge.png", kWinFade},
    {"QUAIL", "ptc_sym_06_quail.png", kWinFade},
    {"SALMON", "ptc_sym_07_salmon.png", kWinSlowFade},
    {"TROUT", "ptc_sym_08_trout.png", kWinSlowFade},
    {"PIKE", "ptc_sym_09_pike.png", kWinPulse},
    {"PERCH", "ptc_sym_10_perch.png", kWinPulse},
    {"FREESPINS", "ptc_sym_11_free_spins.plist", kWinFrames, 1.6f},
    {"BONUS", "ptc_sym_12_bonus.plist", kWinFrames, 1.6f},
};

// The names in wildReel are also spelled out in the help caption, so a change to one needs the
// other. The caption's literals join into a single string, and its line breaks are placed by hand.
constexpr SMachineInfo g_sPTC_Machine = {
    .code = "PTC",
    .gameScene = kScene_PentrocleGame,
    .model = &g_pMathModel_PTC,
    .maxLines = 25,
    .reels = {.x = 146, .y = 174, .spinTime = 2.6f, .stagger = 0.3f},
    .symbols = g_sPTC_SymbolInfo,
    .wildReel = {.top = "quistle", .bottom = "orlunde"},
    .help = {.caption =
                 "The WILD REEL takes the place of\nany symbol including Free Spins\nand Bonus to create a winning\n"
                 "combination. The QUISTLE Wild\nwill match symbols featuring\na QUISTLE and the ORLUNDE Wild\n"
                 "will match symbols featuring\na ORLUNDE."},
    .bonus = &g_sPTC_Bonus,
};
