// Haskenrue: the big cats of the wild.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sHZ_Machine;
extern const SBonusInfo g_sHZ_Bonus;

using CSlotHaskenrueGame = CSlotMachineGame<g_sHZ_Machine>;
using CSlotHaskenrueHelp = CSlotMachineHelp<g_sHZ_Machine>;

// The numbers from 1 to `count`, mixed by a shuffle that favours some orders.
std::vector<int> ShuffleCats(int count);

class CSlotHaskenrueBonus final : public CPickBonus {
public:
    CSlotHaskenrueBonus() : CPickBonus(g_sHZ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotHaskenrueBonus>(); }

private:
    SPickPlan MakePlan(int picks, int total) override;
    void BuildBoard() override;
    void BeginPlay() override;
    void StartReveal(SBoardItem& item) override;
    bool IsRevealOver(SBoardItem& item) override;
    void FinishReveal(SBoardItem& item) override;
    void ShowDecoy(SBoardItem&) override {}
    void BeginOutro() override;

    std::vector<int> m_cats;         // by order of picking
    std::vector<CBonusNode> m_faces; // likewise: the cats' pictures, then the one that collects
};
