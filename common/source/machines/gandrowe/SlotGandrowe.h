// Gandrowe: a beer festival in the mountains.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// Declares the festival machine and a pick bonus that differs from the shared one in a single
// step, the end of a reveal.
extern const SMachineInfo g_sGW_Machine;
extern const SBonusInfo g_sGW_Bonus;

using CSlotGandroweGame = CSlotMachineGame<g_sGW_Machine>;
using CSlotGandroweHelp = CSlotMachineHelp<g_sGW_Machine>;

class CSlotGandroweBonus final : public CPickBonus {
public:
    CSlotGandroweBonus() : CPickBonus(g_sGW_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotGandroweBonus>(); }

private:
    // Lets the base class finish, then moves the collect marker.
    void FinishReveal(SBoardItem& item) override;
};
