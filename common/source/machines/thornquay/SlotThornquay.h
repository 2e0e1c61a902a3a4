// Thornquay: football under the floodlights.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sTQ_Machine;
extern const SBonusInfo g_sTQ_Bonus;

using CSlotThornquayGame = CSlotMachineGame<g_sTQ_Machine>;
using CSlotThornquayHelp = CSlotMachineHelp<g_sTQ_Machine>;

// Replaces three reveal steps of CPickBonus so that a picked ball flies off; the rest is left to
// the base class and g_sTQ_Bonus.
class CSlotThornquayBonus final : public CPickBonus {
public:
    CSlotThornquayBonus() : CPickBonus(g_sTQ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotThornquayBonus>(); }

private:
    void StartReveal(SBoardItem& item) override;
    bool IsRevealOver(SBoardItem& item) override;
    void FinishReveal(SBoardItem& item) override;

    // StartReveal sets it for the ball that finds the marker, and FinishReveal reads it.
    int m_nMissX = -1; // where the kick that goes wide comes down
};
