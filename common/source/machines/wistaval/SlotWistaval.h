// Wistaval: a shell game on the sea bed.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/shrinking/ShrinkingBonus.h"
#include "machines/wistaval/ShellRound.h"

extern const SMachineInfo g_sWV_Machine;
extern const SBonusInfo g_sWV_Bonus;

using CSlotWistavalGame = CSlotMachineGame<g_sWV_Machine>;
using CSlotWistavalHelp = CSlotMachineHelp<g_sWV_Machine>;

// Adds the shell game's hidden contents to the shrinking board.
class CSlotWistavalBonus final : public CShrinkingBonus {
public:
    CSlotWistavalBonus();
    static engine::Scene* scene() { return MakeScene<CSlotWistavalBonus>(); }

private:
    void BuildBoard() override;
    const char* OpeningSheet(int index) const override;
    std::vector<int> PlanRound() override;
    // From here on BlackPearlSlot() is valid for the round.
    void OnPick() override { m_shells.Pick(Selected()); }
    CBonusNode& OpeningAt(int slot) override;
    bool HoldsValue(int slot) const override { return slot != m_shells.EmptySlot(); }
    void BeginGathering() override;

    // Dealt anew by PlanRound, so it describes one round at a time.
    CShellRound m_shells;
    // Made hidden in BuildBoard and lent out by reference from OpeningAt, so it has to live as
    // long as the bonus.
    CBonusNode m_blackPearl;
    CBonusNode m_collect;
};
