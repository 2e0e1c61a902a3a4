// Rindlewort: a fruit machine in a rabbit's vegetable patch.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// The extern declarations let the bonus class below pass its record to the base before that record
// is defined.
extern const SMachineInfo g_sRJ_Machine;
extern const SBonusInfo g_sRJ_Bonus;

using CSlotRindlewortGame = CSlotMachineGame<g_sRJ_Machine>;
using CSlotRindlewortHelp = CSlotMachineHelp<g_sRJ_Machine>;

// An ordinary pick bonus with one addition: a figure that is prepared hidden with the board and
// played when a reveal finds the marker.
class CSlotRindlewortBonus final : public CPickBonus {
public:
    CSlotRindlewortBonus() : CPickBonus(g_sRJ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotRindlewortBonus>(); }

private:
    void BuildBoard() override;
    void FinishReveal(SBoardItem& item) override;

    // Set by BuildBoard, so it can't be used before the board stands.
    CBonusNode m_popout;
};
