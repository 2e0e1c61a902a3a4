// Lustrevale: the goddesses of ancient Greece.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sLV_Machine;

using CSlotLustrevaleGame = CSlotMachineGame<g_sLV_Machine>;
using CSlotLustrevaleHelp = CSlotMachineHelp<g_sLV_Machine>;
using CSlotLustrevaleBonus = CSlotBlankBonus<g_sLV_Machine>;
