// Pashmiri: a night at the royal ball.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sPZ_Machine;
extern const SBonusInfo g_sPZ_Bonus;

using CSlotPashmiriGame = CSlotMachineGame<g_sPZ_Machine>;
using CSlotPashmiriHelp = CSlotMachineHelp<g_sPZ_Machine>;

// Only the building of an item is special here; the rest of the play comes from CPickBonus, which
// works from g_sPZ_Bonus.
class CSlotPashmiriBonus final : public CPickBonus {
public:
    CSlotPashmiriBonus() : CPickBonus(g_sPZ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotPashmiriBonus>(); }

private:
    // Sets the item's body, glow and prize, stacked from one depth per character.
    void BuildItem(SBoardItem& item) override;
};
