// Tressomel: a day on the farm.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// The aliases below refer to these objects by name, so a declaration is enough here and the data
// stays in the source files.
extern const SMachineInfo g_sTZ_Machine;
extern const SBonusInfo g_sTZ_Bonus;

using CSlotTressomelGame = CSlotMachineGame<g_sTZ_Machine>;
using CSlotTressomelHelp = CSlotMachineHelp<g_sTZ_Machine>;
using CSlotTressomelBonus = CPickBonusOf<g_sTZ_Bonus>;
