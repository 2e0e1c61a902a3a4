// Iskarelle: a princess, a mirror and a poisoned apple.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sIK_Machine;

using CSlotIskarelleGame = CSlotMachineGame<g_sIK_Machine>;
using CSlotIskarelleHelp = CSlotMachineHelp<g_sIK_Machine>;
using CSlotIskarelleBonus = CSlotBlankBonus<g_sIK_Machine>;
