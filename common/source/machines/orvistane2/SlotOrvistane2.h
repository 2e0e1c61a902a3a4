// Orvistane2: the gold at the rainbow's end.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sOW_Machine;
extern const SBonusInfo g_sOW_Bonus;

using CSlotOrvistane2Game = CSlotMachineGame<g_sOW_Machine>;
using CSlotOrvistane2Help = CSlotMachineHelp<g_sOW_Machine>;
using CSlotOrvistane2Bonus = CPickBonusOf<g_sOW_Bonus>;
