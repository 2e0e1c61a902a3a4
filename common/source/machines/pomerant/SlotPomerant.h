// Pomerant: a trip around the world.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

// A constexpr object would be local to its own source file without this earlier extern
// declaration, which lets the templates below refer to it from anywhere.
extern const SMachineInfo g_sPN_Machine;
extern const SBonusInfo g_sPN_Bonus;

using CSlotPomerantGame = CSlotMachineGame<g_sPN_Machine>;
using CSlotPomerantHelp = CSlotMachineHelp<g_sPN_Machine>;

// Puts a postcard between the pick and the prize by overriding three steps of the reveal: the
// first brings the card in, the second waits for it and the third takes it away.
class CSlotPomerantBonus final : public CPickBonus {
public:
    CSlotPomerantBonus() : CPickBonus(g_sPN_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotPomerantBonus>(); }

private:
    void StartReveal(SBoardItem& item) override;
    bool IsRevealOver(SBoardItem& item) override;
    void FinishReveal(SBoardItem& item) override;

    // The card of the current reveal. One handle is enough because the board's rules keep reveals
    // from overlapping.
    CBonusNode m_card;
};
