// Pentrocle: fish and fowl of a mountain lake, with a wild reel.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sPTC_Machine;
extern const SBonusInfo g_sPTC_Bonus;

using CSlotPentrocleGame = CSlotMachineGame<g_sPTC_Machine>;
using CSlotPentrocleHelp = CSlotMachineHelp<g_sPTC_Machine>;
using CSlotPentrocleBonus = CPickBonusOf<g_sPTC_Bonus>;
