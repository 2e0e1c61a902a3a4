// Umbravine: an outlaw archer in the greenwood.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/twostage/ArcheryBonus.h"

extern const SMachineInfo g_sUB_Machine;
extern const SBonusInfo g_sUB_Bonus;

using CSlotUmbravineGame = CSlotMachineGame<g_sUB_Machine>;
using CSlotUmbravineHelp = CSlotMachineHelp<g_sUB_Machine>;

// Adds no behaviour to CArcheryBonus and just supplies its two info records.
class CSlotUmbravineBonus final : public CArcheryBonus {
public:
    // Defined in the source file because it passes on kArchery, which is private to that file.
    CSlotUmbravineBonus();
    static engine::Scene* scene() { return MakeScene<CSlotUmbravineBonus>(); }
};
