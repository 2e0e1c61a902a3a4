// Maldoravi: the tropical island on which new players start.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// This extern declaration gives the constexpr definition in the source file external linkage.
// Without it that constant would be private to its file, and the templates below could not be
// linked to it.
extern const SMachineInfo g_sMX_Machine;
extern const SBonusInfo g_sMX_Bonus;

using CSlotMaldoraviGame = CSlotMachineGame<g_sMX_Machine>;
using CSlotMaldoraviHelp = CSlotMachineHelp<g_sMX_Machine>;

class CSlotMaldoraviBonus final : public CPickBonus {
public:
    CSlotMaldoraviBonus() : CPickBonus(g_sMX_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotMaldoraviBonus>(); }

private:
    void StartReveal(SBoardItem& item) override;
};
