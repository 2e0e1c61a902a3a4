// Gorvanel: an island of fairies, pirates and mermaids.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sGV_Machine;

using CSlotGorvanelGame = CSlotMachineGame<g_sGV_Machine>;
using CSlotGorvanelHelp = CSlotMachineHelp<g_sGV_Machine>;
using CSlotGorvanelBonus = CSlotBlankBonus<g_sGV_Machine>;
