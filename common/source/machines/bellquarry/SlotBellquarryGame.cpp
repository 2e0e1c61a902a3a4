/*
 * Describes the slot machine as data: a symbol table and a machine record that ties it to a math
 * model, the reel layout, the wild reel, the help text and the pick bonus. The game and help
 * screens are templates over that record, so a change here reaches both. The bonus leads back
 * through its own gameScene, which has to name the same screen as the record.
 */
#include "machines/bellquarry/SlotBellquarry.h"

#include "math/MathModels.h"

// Sheets play their frames on a win; single pictures have none to play, so they pulse or turn
// instead.
constexpr sSymbolInfo g_sBLQ_SymbolInfo[] = {
    {"WILD", "blq_sym_01_wild.png", kWinPulse},
    {"PALM TREES", "blq_sym_02_palm_trees.plist", kWinFrames, 1.2f},
    {"SAND CASTLES", "blq_sym_03_sand_castle.plist", kWinFrames, 1.5f},
    {"WATERMELON", "blq_sym_04_watermelon.png", kWinPulse},
    {"BEACH BALL", "blq_sym_05_beach_ball.png", kWinPulse},
    {"SANDALS", "blq_sym_06_sandals.png", kWinPulse},
    {"SNOWMAN", "blq_sym_07_snowman.png", kWinTurn},
    {"VELMOOR TREES", "blq_sym_08_velmoor_trees.png", kWinTurn},
    {"SKATES", "blq_sym_09_skates.png", kWinTurn},
    {"MITTENS", "blq_sym_10_mittens.png", kWinTurn},
    {"FREESPINS", "blq_sym_11_free_spins.plist", kWinFrames, 1.2f},
    {"BONUS", "blq_sym_12_bonus.plist", kWinFrames, 1.2f},
};

constexpr SMachineInfo g_sBLQ_Machine = {
    .code = "BLQ",
    .gameScene = kScene_BellquarryGame,
    .model = &g_pMathModel_PTC,
    .maxLines = 25,
    .reels = {.x = 148, .y = 167, .cellWidth = 181, .cellHeight = 175, .spinTime = 2.6f, .stagger = 0.3f},
    .symbols = g_sBLQ_SymbolInfo,
    .wildReel = {.top = "velmoor", .bottom = "cassado", .x = 332, .y = 337},
    .help = {.caption =
                 "The WILD REEL takes the place of\nany symbol including Free Spins\nand Bonus to create a winning\n"
                 "combination. The VELMOOR Wild\nwill match symbols featuring\na VELMOOR and the CASSADO Wild\n"
                 "will match symbols featuring\na CASSADO."},
    .bonus = &g_sBLQ_Bonus,
};
