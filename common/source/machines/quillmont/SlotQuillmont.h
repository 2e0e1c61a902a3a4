// Quillmont: banknotes and their portraits.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/race/RaceBonus.h"

// Declared extern before the definitions, so that the templates and the class below can refer to
// records that live in other source files.
extern const SMachineInfo g_sQM_Machine;
extern const SBonusInfo g_sQM_Bonus;

using CSlotQuillmontGame = CSlotMachineGame<g_sQM_Machine>;
using CSlotQuillmontHelp = CSlotMachineHelp<g_sQM_Machine>;

// The base class runs the race, while this class plans its steps and prizes and supplies the
// windows, sparkles, portraits and thumbs.
class CSlotQuillmontBonus final : public CRaceBonus {
public:
    CSlotQuillmontBonus();
    static engine::Scene* scene() { return MakeScene<CSlotQuillmontBonus>(); }

    SDesignRect BoxOf(int item) const override;

private:
    SRacePlan PlanRace(int award) override;
    void BuildStage() override;
    void BeginPlay() override;
    void StartItems() override;
    CBonusNode Uncover(const SPick& pick) override;
    void ShowMark(SPick& pick, int mark) override;

    // One sparkle for each window, in the order of kSills, so a window's number is its index.
    // Empty until BeginPlay.
    std::vector<CBonusNode> m_sparkles;
};
