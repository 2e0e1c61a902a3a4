// Kobbel: dogs at play in the park.
#pragma once

#include "machines/SlotMachine.h"
#include "shell/Screen.h"

extern const SMachineInfo g_sKQ_Machine;

using CSlotKobbelGame = CSlotMachineGame<g_sKQ_Machine>;
using CSlotKobbelHelp = CSlotMachineHelp<g_sKQ_Machine>;

// No spin leads here. It shows a picture, and any touch goes back to the reels.
class CSlotKobbelBonus final : public CScreen {
public:
    static engine::Scene* scene() { return MakeScene<CSlotKobbelBonus>(); }

    bool init() override;
    void touchEnded(const engine::Touch& touch) override;
    int ScreenId() const override { return g_sKQ_Machine.BonusScene(); }
};
