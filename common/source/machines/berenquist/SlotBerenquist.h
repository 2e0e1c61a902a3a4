// Berenquist: the festival of lights.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sBQ_Machine;
extern const SBonusInfo g_sBQ_Bonus;

using CSlotBerenquistGame = CSlotMachineGame<g_sBQ_Machine>;
using CSlotBerenquistHelp = CSlotMachineHelp<g_sBQ_Machine>;

// Two steps differ from CPickBonus: the making of an item's body, which needs a depth of its own,
// and the start of a reveal, which first changes the scale.
class CSlotBerenquistBonus final : public CPickBonus {
public:
    CSlotBerenquistBonus() : CPickBonus(g_sBQ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotBerenquistBonus>(); }

private:
    void BuildItem(SBoardItem& item) override;
    void StartReveal(SBoardItem& item) override;
};
