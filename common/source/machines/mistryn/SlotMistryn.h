// Mistryn: all the year's holidays at once.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sMY_Machine;
extern const SBonusInfo g_sMY_Bonus;

using CSlotMistrynGame = CSlotMachineGame<g_sMY_Machine>;
using CSlotMistrynHelp = CSlotMachineHelp<g_sMY_Machine>;
using CSlotMistrynBonus = CPickBonusOf<g_sMY_Bonus>;
