// Glissander: the court cards hold a tournament.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/twostage/ArcheryBonus.h"

// Declares the card machine and its archery bonus, which changes only the test for when the intro
// has ended.
extern const SMachineInfo g_sGX_Machine;
extern const SBonusInfo g_sGX_Bonus;

using CSlotGlissanderGame = CSlotMachineGame<g_sGX_Machine>;
using CSlotGlissanderHelp = CSlotMachineHelp<g_sGX_Machine>;

class CSlotGlissanderBonus final : public CArcheryBonus {
public:
    CSlotGlissanderBonus();
    static engine::Scene* scene() { return MakeScene<CSlotGlissanderBonus>(); }

private:
    bool IsIntroOver() override;
};
