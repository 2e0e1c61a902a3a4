// Vostrani: visitors from outer space.
#pragma once

#include "machines/SlotMachine.h"

// Declared extern first, so the constexpr definition has external linkage and all aliases name one
// object.
extern const SMachineInfo g_sVT_Machine;

using CSlotVostraniGame = CSlotMachineGame<g_sVT_Machine>;
using CSlotVostraniHelp = CSlotMachineHelp<g_sVT_Machine>;
using CSlotVostraniBonus = CSlotBlankBonus<g_sVT_Machine>;
