// Loranthe: a witch's kitchen.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/race/RaceBonus.h"

extern const SMachineInfo g_sLN_Machine;
extern const SBonusInfo g_sLN_Bonus;

using CSlotLorantheGame = CSlotMachineGame<g_sLN_Machine>;
using CSlotLorantheHelp = CSlotMachineHelp<g_sLN_Machine>;

// Dresses CRaceBonus with jars and creatures: the overrides turn each pick into an opened jar, a
// flight to the cauldron and a check mark.
class CSlotLorantheBonus final : public CRaceBonus {
public:
    CSlotLorantheBonus();
    static engine::Scene* scene() { return MakeScene<CSlotLorantheBonus>(); }

    SDesignRect BoxOf(int item) const override;

private:
    SRacePlan PlanRace(int award) override;
    void BeginIntro() override;
    void BeginPlay() override;
    void UpdateBoard() override;
    CBonusNode Uncover(const SPick& pick) override;
    bool FinishReveal(SPick& pick) override;
    void ShowMark(SPick& pick, int mark) override;

    void Splash();

    std::vector<CBonusNode> m_jars;
    // Set when a creature's flight starts, so that FinishReveal starts it only once.
    std::vector<bool> m_flying; // by order of picking
    // Once play is under way this and m_splash take turns: Splash swaps in the other, and
    // UpdateBoard brings this one back.
    CBonusNode m_cauldron;
    CBonusNode m_splash;
};
