// Corvamine: two children and a house made of sweets.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sCV_Machine;

using CSlotCorvamineGame = CSlotMachineGame<g_sCV_Machine>;
using CSlotCorvamineHelp = CSlotMachineHelp<g_sCV_Machine>;
using CSlotCorvamineBonus = CSlotBlankBonus<g_sCV_Machine>;
