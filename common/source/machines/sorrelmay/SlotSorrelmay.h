// Sorrelmay: treasure hunters in a jungle temple.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sSY_Machine;
extern const SBonusInfo g_sSY_Bonus;

using CSlotSorrelmayGame = CSlotMachineGame<g_sSY_Machine>;
using CSlotSorrelmayHelp = CSlotMachineHelp<g_sSY_Machine>;
using CSlotSorrelmayBonus = CPickBonusOf<g_sSY_Bonus>;
