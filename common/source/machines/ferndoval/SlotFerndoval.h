// Ferndoval: a winter tale in a palace of ice.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sFV_Machine;
extern const SBonusInfo g_sFV_Bonus;

using CSlotFerndovalGame = CSlotMachineGame<g_sFV_Machine>;
using CSlotFerndovalHelp = CSlotMachineHelp<g_sFV_Machine>;
using CSlotFerndovalBonus = CPickBonusOf<g_sFV_Bonus>;
