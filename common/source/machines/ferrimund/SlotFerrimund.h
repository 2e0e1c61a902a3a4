// Ferrimund: pirates and their buried gold.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/twostage/HostedBonus.h"

// Declares the pirate machine and its bonus, which adds the captain's winks and the handling of
// his speeches to the shared hosted bonus.
extern const SMachineInfo g_sFZ_Machine;
extern const SBonusInfo g_sFZ_Bonus;

using CSlotFerrimundGame = CSlotMachineGame<g_sFZ_Machine>;
using CSlotFerrimundHelp = CSlotMachineHelp<g_sFZ_Machine>;

class CSlotFerrimundBonus final : public CHostedBonus {
public:
    CSlotFerrimundBonus();
    static engine::Scene* scene() { return MakeScene<CSlotFerrimundBonus>(); }

private:
    void BeginWelcome() override;
    void EndWelcome() override;
    void OnChoosingTouch() override;
    void StartReveal(SStageItem& item) override;
    void EndLastStage() override;

    // Counts reveals towards the next wink, from a random start of 0 or 1.
    int m_nWinkCounter = 0;
};
