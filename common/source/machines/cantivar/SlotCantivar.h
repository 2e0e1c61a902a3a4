// Cantivar: striking it rich in the oil fields.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sCQ_Machine;
extern const SBonusInfo g_sCQ_Bonus;

using CSlotCantivarGame = CSlotMachineGame<g_sCQ_Machine>;
using CSlotCantivarHelp = CSlotMachineHelp<g_sCQ_Machine>;
using CSlotCantivarBonus = CPickBonusOf<g_sCQ_Bonus>;
