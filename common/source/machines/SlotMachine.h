// The screens that a slot machine gets from its description alone.
#pragma once

#include "game/MachineInfo.h"

// Each gives null when the machine's art cannot be loaded.
engine::Scene* CreateSlotGameScene(const SMachineInfo& machine);
engine::Scene* CreateSlotHelpScene(const SMachineInfo& machine);
// A machine without a bonus game gets its placeholder, or else a screen that shows nothing and ignores touches.
engine::Scene* CreateSlotBonusScene(const SMachineInfo& machine);

template <const SMachineInfo& machine>
struct CSlotMachineGame {
    static engine::Scene* scene() { return CreateSlotGameScene(machine); }
};

template <const SMachineInfo& machine>
struct CSlotMachineHelp {
    static engine::Scene* scene() { return CreateSlotHelpScene(machine); }
};

template <const SMachineInfo& machine>
struct CSlotBlankBonus {
    static engine::Scene* scene() { return CreateSlotBonusScene(machine); }
};
