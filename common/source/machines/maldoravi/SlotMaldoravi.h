// Maldoravi: the tropical island on which new players start.
#pragma once

#include "machines/SlotMachine.h"

extern const SMachineInfo g_sMX_Machine;

using CSlotMaldoraviGame = CSlotMachineGame<g_sMX_Machine>;
using CSlotMaldoraviHelp = CSlotMachineHelp<g_sMX_Machine>;
