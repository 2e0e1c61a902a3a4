// Rusquell: the treasures of the pharaohs.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sRQ_Machine;

using CSlotRusquellGame = CSlotMachineGame<g_sRQ_Machine>;
using CSlotRusquellHelp = CSlotMachineHelp<g_sRQ_Machine>;
using CSlotRusquellBonus = CSlotBlankBonus<g_sRQ_Machine>;
