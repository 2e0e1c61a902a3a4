// Eldwinter: fortunes told by night in the bayou.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sEW_Machine;
extern const SBonusInfo g_sEW_Bonus;

using CSlotEldwinterGame = CSlotMachineGame<g_sEW_Machine>;
using CSlotEldwinterHelp = CSlotMachineHelp<g_sEW_Machine>;
using CSlotEldwinterBonus = CPickBonusOf<g_sEW_Bonus>;
