// Zephrandel: flower power.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/race/RaceBonus.h"

extern const SMachineInfo g_sZP_Machine;
extern const SBonusInfo g_sZP_Bonus;

using CSlotZephrandelGame = CSlotMachineGame<g_sZP_Machine>;
using CSlotZephrandelHelp = CSlotMachineHelp<g_sZP_Machine>;

// Dresses the general race as a dance floor: the overrides supply the plan's size, the tiles and
// the art for finds.
class CSlotZephrandelBonus final : public CRaceBonus {
public:
    CSlotZephrandelBonus();
    static engine::Scene* scene() { return MakeScene<CSlotZephrandelBonus>(); }

    SDesignRect BoxOf(int item) const override;

private:
    SRacePlan PlanRace(int award) override;
    void BeginIntro() override;
    void StartItems() override;
    void UpdateBoard() override;
    CBonusNode Uncover(const SPick& pick) override;
    void ShowMark(SPick& pick, int mark) override;

    // The glow is a separate node over the face, so it can blink while the face stays still.
    struct STile {
        CBonusNode face;
        CBonusNode glow;
    };

    // Indexed by tile number. Filled in BeginIntro, and empty before it, so Uncover may not run
    // earlier.
    std::vector<STile> m_tiles;
};
