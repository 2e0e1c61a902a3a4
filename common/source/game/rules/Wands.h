// What the three wands do, and which levels earn one.
#pragma once

#include "state/PlayState.h"

struct SWandInfo {
    const char* choice; // in the wand window
    const char* event;
    int plays;
    int winMultiplier = 1;
    int experienceMultiplier = 1;
};

inline constexpr int kNumWandTypes = 3;
inline constexpr int kFreeSpinsWandDenomIndex = 2;

inline constexpr std::array<SWandInfo, kNumWandTypes> kWands = {{
    {.choice = "2X WINNINGS FOR 10 SPINS", .event = "WandUsed_2x_Wins", .plays = 10, .winMultiplier = 2},
    {.choice = "2X EXPERIENCE FOR 15 SPINS", .event = "WandUsed_2x_Experience", .plays = 15, .experienceMultiplier = 2},
    {.choice = "10 FREE SPINS AT $5.00 BET", .event = "WandUsed_10_FS_2Dollars", .plays = 10},
}};

inline constexpr std::array<const char*, kNumWandTypes> g_pWandStatusDescriptions = {"WAND ACTIVE", "WAND ACTIVE",
                                                                                     "INSTANT FREE SPINS"};

constexpr bool IsWandType(int type) {
    return type >= 0 && type < kNumWandTypes;
}

// How many of the wands, from the first, a player may choose from.
int CountWandChoices(int level);

// Puts a wand in force for its plays; any other value ends the one that runs.
void SetActiveWand(eBoosterType type);

// Whether the next play is one of the free-spins wand's.
bool IsWandPaying();

// The longer a level takes at its top bet, the likelier it is to give a wand.
bool ShouldAwardBooster(int level);
