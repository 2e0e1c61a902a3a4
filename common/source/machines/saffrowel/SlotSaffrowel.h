// Saffrowel: the royal court of cards.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// Declaring the records extern gives their constexpr definitions external linkage; otherwise each
// would be private to its source file.
extern const SMachineInfo g_sSF_Machine;
extern const SBonusInfo g_sSF_Bonus;

using CSlotSaffrowelGame = CSlotMachineGame<g_sSF_Machine>;
using CSlotSaffrowelHelp = CSlotMachineHelp<g_sSF_Machine>;
using CSlotSaffrowelBonus = CPickBonusOf<g_sSF_Bonus>;
