// Welmistra: three pigs, their houses and a wolf.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sWM_Machine;
extern const SBonusInfo g_sWM_Bonus;

using CSlotWelmistraGame = CSlotMachineGame<g_sWM_Machine>;
using CSlotWelmistraHelp = CSlotMachineHelp<g_sWM_Machine>;

// A class of its own is needed because the picture under the cover depends on the house's index,
// which the shared data in g_sWM_Bonus does not express.
class CSlotWelmistraBonus final : public CPickBonus {
public:
    CSlotWelmistraBonus() : CPickBonus(g_sWM_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotWelmistraBonus>(); }

private:
    // Extends the base version and does not replace it.
    void BuildItem(SBoardItem& item) override;
};
