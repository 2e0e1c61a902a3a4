/*
 * Describes the machine as constant data for the shared game and help templates. The symbol table
 * and the separately defined bonus are joined to a math model and a reel position in one record.
 */
#include "machines/marrowby/SlotMarrowby.h"

#include "math/MathModels.h"

// Symbols that win with kWinFrames name a plist, while the others name a single picture.
constexpr sSymbolInfo g_sMW_SymbolInfo[] = {
    {"WILD", "mw_sym_wild.plist", kWinFrames, 1.25f},
    {"HAWKINS", "mw_sym_hawkins.plist", kWinFrames, 1.25f},
    {"TREASURE CHEST", "mw_sym_treasure.plist", kWinFrames, 1.25f},
    {"TREASURE MAP", "mw_sym_map.png", kWinPulse},
    {"PIRATE FLAG", "mw_sym_flag.png", kWinPulse},
    {"SPADE", "mw_sym_spade.png", kWinTurn},
    {"HEART", "mw_sym_heart.png", kWinTurn},
    {"CLUB", "mw_sym_club.png", kWinTurn},
    {"DIAMOND", "mw_sym_diamond.png", kWinTurn},
    {"BONUS", "mw_sym_bonus.plist", kWinFrames, 1.25f},
    {"FREESPINS", "mw_sym_free_spins.plist", kWinFrames, 1.25f},
};

constexpr SMachineInfo g_sMW_Machine = {
    .code = "MW",
    .gameScene = kScene_MarrowbyGame,
    .model = &g_pMathModel_OV,
    .reels = {.x = 144, .y = 171},
    .symbols = g_sMW_SymbolInfo,
    .bonus = &g_sMW_Bonus,
};
