// Halcyrin: the wildlife of the desert.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// Declares both descriptions ahead of the aliases, whose templates take them as arguments.
extern const SMachineInfo g_sHY_Machine;
extern const SBonusInfo g_sHY_Bonus;

using CSlotHalcyrinGame = CSlotMachineGame<g_sHY_Machine>;
using CSlotHalcyrinHelp = CSlotMachineHelp<g_sHY_Machine>;
using CSlotHalcyrinBonus = CPickBonusOf<g_sHY_Bonus>;
