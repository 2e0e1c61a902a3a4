// Darnevo: a miser's haunted Christmas Eve.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/pyramid/PyramidBonus.h"

// Declared ahead of the aliases, which take them as template arguments; extern lets the
// definitions in other files be constexpr and still shared.
extern const SMachineInfo g_sDV_Machine;
extern const SBonusInfo g_sDV_Bonus;
extern const SPyramidInfo g_sDV_Pyramid;

using CSlotDarnevoGame = CSlotMachineGame<g_sDV_Machine>;
using CSlotDarnevoHelp = CSlotMachineHelp<g_sDV_Machine>;
using CSlotDarnevoBonus = CPyramidBonusOf<g_sDV_Bonus, g_sDV_Pyramid>;
