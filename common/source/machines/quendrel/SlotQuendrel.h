// Quendrel: an Arabian night of lamps and wishes.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/pyramid/PyramidBonus.h"

// The bonus class is a template over two of these records, so both need the external linkage that
// extern gives them.
extern const SMachineInfo g_sQD_Machine;
extern const SBonusInfo g_sQD_Bonus;
extern const SPyramidInfo g_sQD_Pyramid;

using CSlotQuendrelGame = CSlotMachineGame<g_sQD_Machine>;
using CSlotQuendrelHelp = CSlotMachineHelp<g_sQD_Machine>;
using CSlotQuendrelBonus = CPyramidBonusOf<g_sQD_Bonus, g_sQD_Pyramid>;
