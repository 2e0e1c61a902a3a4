// Nauvelline: a voyage to the bottom of the sea.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sNV_Machine;
extern const SBonusInfo g_sNV_Bonus;

using CSlotNauvellineGame = CSlotMachineGame<g_sNV_Machine>;
using CSlotNauvellineHelp = CSlotMachineHelp<g_sNV_Machine>;
using CSlotNauvellineBonus = CPickBonusOf<g_sNV_Bonus>;
