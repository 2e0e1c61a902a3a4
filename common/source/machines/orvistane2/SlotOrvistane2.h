// Orvistane2: a leprechaun's luck at twilight.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// Declared extern so that the constexpr definitions in the .cpp files have external linkage and
// the aliases can name them.
extern const SMachineInfo g_sOW_Machine;
extern const SBonusInfo g_sOW_Bonus;

using CSlotOrvistane2Game = CSlotMachineGame<g_sOW_Machine>;
using CSlotOrvistane2Help = CSlotMachineHelp<g_sOW_Machine>;
using CSlotOrvistane2Bonus = CPickBonusOf<g_sOW_Bonus>;
