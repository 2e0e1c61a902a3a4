// Nantreve: butterflies and jewels in a flower garden.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sNQ_Machine;
extern const SBonusInfo g_sNQ_Bonus;

using CSlotNantreveGame = CSlotMachineGame<g_sNQ_Machine>;
using CSlotNantreveHelp = CSlotMachineHelp<g_sNQ_Machine>;
using CSlotNantreveBonus = CPickBonusOf<g_sNQ_Bonus>;
