// Drumwallow: a walk over the rainbow.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/pyramid/PyramidBonus.h"

// The bonus has no class body of its own: CPyramidBonusOf is filled in with the last two of these
// descriptions.
extern const SMachineInfo g_sDR_Machine;
extern const SBonusInfo g_sDR_Bonus;
extern const SPyramidInfo g_sDR_Pyramid;

using CSlotDrumwallowGame = CSlotMachineGame<g_sDR_Machine>;
using CSlotDrumwallowHelp = CSlotMachineHelp<g_sDR_Machine>;
using CSlotDrumwallowBonus = CPyramidBonusOf<g_sDR_Bonus, g_sDR_Pyramid>;
