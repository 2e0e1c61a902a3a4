// Kelmaro: the classic bars, bells and sevens.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sKM_Machine;

using CSlotKelmaroGame = CSlotMachineGame<g_sKM_Machine>;
using CSlotKelmaroHelp = CSlotMachineHelp<g_sKM_Machine>;
using CSlotKelmaroBonus = CSlotBlankBonus<g_sKM_Machine>;
