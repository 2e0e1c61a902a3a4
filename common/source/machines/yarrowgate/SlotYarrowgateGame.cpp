/*
 * Holds the constant data of the frontier machine: its symbols, and a record with reel timing, the
 * wild reel, the help text and the bonus. The header's aliases build the game and help scenes from
 * that record.
 */
#include "machines/yarrowgate/SlotYarrowgate.h"

#include "math/MathModels.h"

// The two digits in a file name are the row counted from one, so GUNS in the ninth row is
// ygt_sym_09.
constexpr sSymbolInfo g_sYGT_SymbolInfo[] = {
    {"WILD", "ygt_sym_01_wild.png", kWinBlink},
    {"CHIEF", "ygt_sym_02_chief.plist", kWinFrames, 1.5f},
    {"SELLANTI GIRL", "ygt_sym_03_sellanti_woman.plist", kWinFrames, 1.5f},
    {"TOMAHAWKS", "ygt_sym_04_tomahawks.png", kWinPulse},
    {"DRUMS", "ygt_sym_05_drums.png", kWinPulse},
    {"TEEPEE", "ygt_sym_06_teepee.png", kWinPulse},
    {"SHERIFF", "ygt_sym_07_sheriff.png", kWinTurn},
    {"COWGIRL", "ygt_sym_08_cowgirl.png", kWinTurn},
    {"GUNS", "ygt_sym_09_guns.png", kWinTurn},
    {"BOOT", "ygt_sym_10_boot.png", kWinFade},
    {"FREESPINS", "ygt_sym_11_free_spins.plist", kWinFrames, 1.2f},
    {"BONUS", "ygt_sym_12_bonus.plist", kWinFrames, 1.2f},
};

// The caption explains the two halves named in wildReel, so change both together. Its lines are
// broken by hand, and the adjacent literals join into one string.
constexpr SMachineInfo g_sYGT_Machine = {
    .code = "YGT",
    .gameScene = kScene_YarrowgateGame,
    .model = &g_pMathModel_PTC,
    .maxLines = 25,
    .reels = {.x = 146, .y = 174, .spinTime = 2.6f, .stagger = 0.3f},
    .symbols = g_sYGT_SymbolInfo,
    .wildReel = {.top = "drovanes", .bottom = "sellantis"},
    .help = {.caption = "The WILD REEL takes the place of\n"
                        "any symbol including Free Spins\n"
                        "and Bonus to create a winning\n"
                        "combination. The DROVANE Wild\n"
                        "will match symbols featuring\n"
                        "a DROVANE and the SELLANTI Wild\n"
                        "will match symbols featuring\n"
                        "a SELLANTI."},
    .bonus = &g_sYGT_Bonus,
};
