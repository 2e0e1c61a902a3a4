// Bellquarry: summer against winter, with a wild reel.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// Without extern here, the constexpr definitions in the .cpp files would stay internal to them,
// and the templates below could not name the machine from another file.
extern const SMachineInfo g_sBLQ_Machine;
extern const SBonusInfo g_sBLQ_Bonus;

using CSlotBellquarryGame = CSlotMachineGame<g_sBLQ_Machine>;
using CSlotBellquarryHelp = CSlotMachineHelp<g_sBLQ_Machine>;

class CSlotBellquarryBonus final : public CPickBonus {
public:
    CSlotBellquarryBonus() : CPickBonus(g_sBLQ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotBellquarryBonus>(); }

private:
    void ShowDecoy(SBoardItem& item) override;
};
