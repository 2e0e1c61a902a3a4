/*
 * Gives the pirate machine its symbols, reel position and bonus, and asks for a win time of at
 * least 4.5.
 */
#include "machines/ferrimund/SlotFerrimund.h"

#include "math/MathModels.h"

// The three symbols with a plist play frames on a win; the still pictures pulse or turn.
constexpr sSymbolInfo g_sFZ_SymbolInfo[] = {
    {"PIRATE", "fz_sym_pirate.png", kWinPulse},
    {"COMPASS", "fz_sym_compass.png", kWinPulse},
    {"SHIP", "fz_sym_ship.png", kWinPulse},
    {"COIN", "fz_sym_coin.png", kWinPulse},
    {"PARROT", "fz_sym_parrot.png", kWinPulse},
    {"MONKEY", "fz_sym_monkey.png", kWinTurn},
    {"GUNS", "fz_sym_guns.png", kWinTurn},
    {"BARREL", "fz_sym_barrel.png", kWinTurn},
    {"SKULL", "fz_sym_skull.png", kWinTurn},
    {"BONUS", "fz_sym_bonus.plist", kWinFrames},
    {"WILD", "fz_sym_wild.plist", kWinFrames, 1, ""},
    {"FREESPINS", "fz_sym_free_spins.plist", kWinFrames},
};

// The bonus is linked by address, so its description can live in another source.
constexpr SMachineInfo g_sFZ_Machine = {
    .code = "FZ",
    .gameScene = kScene_FerrimundGame,
    .model = &g_pMathModel_WV,
    .reels = {.x = 147, .y = 171},
    .minWinTime = 4.5f,
    .symbols = g_sFZ_SymbolInfo,
    .bonus = &g_sFZ_Bonus,
};
