// Cantivar: striking it rich in the oil fields.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sCQ_Machine;
extern const SBonusInfo g_sCQ_Bonus;

using CSlotCantivarGame = CSlotMachineGame<g_sCQ_Machine>;
using CSlotCantivarHelp = CSlotMachineHelp<g_sCQ_Machine>;

class CSlotCantivarBonus final : public CPickBonus {
public:
    CSlotCantivarBonus() : CPickBonus(g_sCQ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotCantivarBonus>(); }

private:
    void BuildItem(SBoardItem& item) override;
    void StartReveal(SBoardItem& item) override;

    std::vector<CBonusNode> m_gushers; // by order of picking, so that a later one rises in front of an earlier
};
