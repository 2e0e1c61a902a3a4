// Quarrendel: a storybook tea party among playing cards.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sQJ_Machine;
extern const SBonusInfo g_sQJ_Bonus;

using CSlotQuarrendelGame = CSlotMachineGame<g_sQJ_Machine>;
using CSlotQuarrendelHelp = CSlotMachineHelp<g_sQJ_Machine>;
using CSlotQuarrendelBonus = CPickBonusOf<g_sQJ_Bonus>;
