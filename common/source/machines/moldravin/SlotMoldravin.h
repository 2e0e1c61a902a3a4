// Moldravin: a mad doctor's laboratory.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/PickBonus.h"

extern const SMachineInfo g_sMZ_Machine;
extern const SBonusInfo g_sMZ_Bonus;

using CSlotMoldravinGame = CSlotMachineGame<g_sMZ_Machine>;
using CSlotMoldravinHelp = CSlotMachineHelp<g_sMZ_Machine>;

class CSlotMoldravinBonus final : public CPickBonus {
public:
    CSlotMoldravinBonus() : CPickBonus(g_sMZ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotMoldravinBonus>(); }

private:
    void BuildBoard() override;
    void StartReveal(SBoardItem& item) override;
    float CollectWait() const override;
    void EndPicking() override;

    // The stage is the pick's order counted from 0. It indexes m_faces directly, so it must be
    // less than the number of faces.
    void Charge(int stage);
    void CutPower();

    std::vector<CBonusNode> m_faces;
    // Appears only at the last stage, over the same spot as the still faces, and is put away in
    // EndPicking.
    CBonusNode m_faceAnim;
    CBonusNode m_aliveText;
};
