// Sabrovene: an Indian palace and its rope trick.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sSB_Machine;
extern const SBonusInfo g_sSB_Bonus;

using CSlotSabroveneGame = CSlotMachineGame<g_sSB_Machine>;
using CSlotSabroveneHelp = CSlotMachineHelp<g_sSB_Machine>;
using CSlotSabroveneBonus = CPickBonusOf<g_sSB_Bonus>;
