// Ysmeralt: the animals of the outback.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sYS_Machine;
extern const SBonusInfo g_sYS_Bonus;

using CSlotYsmeraltGame = CSlotMachineGame<g_sYS_Machine>;
using CSlotYsmeraltHelp = CSlotMachineHelp<g_sYS_Machine>;

// Differs from a plain pick bonus in how a mound gets its body: the sheet is drawn at random,
// which fixed data cannot say.
class CSlotYsmeraltBonus final : public CPickBonus {
public:
    CSlotYsmeraltBonus() : CPickBonus(g_sYS_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotYsmeraltBonus>(); }

private:
    // Replaces the base version without calling it.
    void BuildItem(SBoardItem& item) override;
};
