// Flandrise: a house full of pets.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// Declares both descriptions before the aliases that take them as template arguments; extern gives
// the constants external linkage.
extern const SMachineInfo g_sFL_Machine;
extern const SBonusInfo g_sFL_Bonus;

using CSlotFlandriseGame = CSlotMachineGame<g_sFL_Machine>;
using CSlotFlandriseHelp = CSlotMachineHelp<g_sFL_Machine>;
using CSlotFlandriseBonus = CPickBonusOf<g_sFL_Bonus>;
