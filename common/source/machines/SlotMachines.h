// Every slot machine's description, for the baker and the tests.
#pragma once

#include "game/MachineInfo.h"

std::span<const SMachineInfo* const> GetSlotMachines();
