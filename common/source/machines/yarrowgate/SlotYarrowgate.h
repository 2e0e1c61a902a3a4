// Yarrowgate: the western frontier, with a wild reel.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sYGT_Machine;
extern const SBonusInfo g_sYGT_Bonus;

using CSlotYarrowgateGame = CSlotMachineGame<g_sYGT_Machine>;
using CSlotYarrowgateHelp = CSlotMachineHelp<g_sYGT_Machine>;
using CSlotYarrowgateBonus = CPickBonusOf<g_sYGT_Bonus>;
