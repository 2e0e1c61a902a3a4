// Drumwallow2: a storybook road to a green city, as night falls.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sDR2_Machine;
extern const SBonusInfo g_sDR2_Bonus;

using CSlotDrumwallow2Game = CSlotMachineGame<g_sDR2_Machine>;
using CSlotDrumwallow2Help = CSlotMachineHelp<g_sDR2_Machine>;

// Adds a nightfall, a witch and a breathing prompt to the ordinary pick bonus. BeginIntro,
// BuildBoard and OfferPick run the base version first and then add to it.
class CSlotDrumwallow2Bonus final : public CPickBonus {
public:
    CSlotDrumwallow2Bonus() : CPickBonus(g_sDR2_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotDrumwallow2Bonus>(); }

private:
    void BuildStage() override;
    void BeginIntro() override;
    void BuildBoard() override;
    void OfferPick() override;

    // Kept from BuildStage so that BeginIntro can fade it out.
    CBonusNode m_day;
};
