// Tressomel: a day on the farm.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sTZ_Machine;

using CSlotTressomelGame = CSlotMachineGame<g_sTZ_Machine>;
using CSlotTressomelHelp = CSlotMachineHelp<g_sTZ_Machine>;
