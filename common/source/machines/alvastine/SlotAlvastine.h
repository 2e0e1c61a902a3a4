// Alvastine: a walk through the wolf's woods.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sAZ_Machine;

using CSlotAlvastineGame = CSlotMachineGame<g_sAZ_Machine>;
using CSlotAlvastineHelp = CSlotMachineHelp<g_sAZ_Machine>;
using CSlotAlvastineBonus = CSlotBlankBonus<g_sAZ_Machine>;
