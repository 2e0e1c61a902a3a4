// Jorvellan: a harvest dinner with all the trimmings.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sJV_Machine;

using CSlotJorvellanGame = CSlotMachineGame<g_sJV_Machine>;
using CSlotJorvellanHelp = CSlotMachineHelp<g_sJV_Machine>;
using CSlotJorvellanBonus = CSlotBlankBonus<g_sJV_Machine>;
