// Nemblart: fruit and sevens, hot from the fire.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sNB_Machine;

using CSlotNemblartGame = CSlotMachineGame<g_sNB_Machine>;
using CSlotNemblartHelp = CSlotMachineHelp<g_sNB_Machine>;
using CSlotNemblartBonus = CSlotBlankBonus<g_sNB_Machine>;
