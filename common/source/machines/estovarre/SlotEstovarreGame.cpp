/*
 * Describes the machine to the shared game and help screens: symbols, math model, reel position
 * and bonus.
 */
#include "machines/estovarre/SlotEstovarre.h"

#include "math/MathModels.h"

constexpr sSymbolInfo g_sEV_SymbolInfo[] = {
    {"WILD", "ev_sym_wild.plist"},   {"YACHT", "ev_sym_yacht.plist"},          {"CAR", "ev_sym_car.plist"},
    {"BANK", "ev_sym_bank.plist"},   {"DIAMOND", "ev_sym_diamond.plist"},      {"MONEY", "ev_sym_money.plist"},
    {"MELON", "ev_sym_melon.plist"}, {"LEMON", "ev_sym_lemon.plist"},          {"CHERRY", "ev_sym_cherry.plist"},
    {"BONUS", "ev_sym_bonus.plist"}, {"FREESPINS", "ev_sym_free_spins.plist"},
};

// Holds the address of the model's variable, which is a constant even if the variable is filled at
// run time.
constexpr SMachineInfo g_sEV_Machine = {
    .code = "EV",
    .gameScene = kScene_EstovarreGame,
    .model = &g_pMathModel_PW,
    .reels = {.x = 142, .y = 169},
    .symbols = g_sEV_SymbolInfo,
    .bonus = &g_sEV_Bonus,
};
