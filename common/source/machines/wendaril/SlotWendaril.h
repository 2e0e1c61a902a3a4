// Wendaril: an expedition to the crystal caves.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/shrinking/ShrinkingBonus.h"

extern const SMachineInfo g_sWD_Machine;
extern const SBonusInfo g_sWD_Bonus;

using CSlotWendarilGame = CSlotMachineGame<g_sWD_Machine>;
using CSlotWendarilHelp = CSlotMachineHelp<g_sWD_Machine>;

// Overrides just two steps of the shrinking game: where the prompt stands while the player
// chooses, and the marker shown at the collect. The rounds themselves run in the base.
class CSlotWendarilBonus final : public CShrinkingBonus {
public:
    CSlotWendarilBonus();
    static engine::Scene* scene() { return MakeScene<CSlotWendarilBonus>(); }

private:
    void BeginChoosing() override;
    void BeginCollect() override;
};
