// Tovinder: an egg hunt in spring.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sTJ_Machine;
extern const SBonusInfo g_sTJ_Bonus;

using CSlotTovinderGame = CSlotMachineGame<g_sTJ_Machine>;
using CSlotTovinderHelp = CSlotMachineHelp<g_sTJ_Machine>;

class CSlotTovinderBonus final : public CPickBonus {
public:
    CSlotTovinderBonus() : CPickBonus(g_sTJ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotTovinderBonus>(); }

private:
    // Replaces the base class's draw of the number of picks, because here it depends on how many
    // bonus symbols were won.
    int DrawPickCount() override;
};
