// The screens that a slot machine gets from its description alone.
#pragma once

#include "game/MachineInfo.h"

namespace engine {
class Scene;
}

// Each gives null when the machine's art cannot be loaded.
engine::Scene* CreateSlotGameScene(const SMachineInfo& machine);
engine::Scene* CreateSlotHelpScene(const SMachineInfo& machine);

template <const SMachineInfo& machine>
struct CSlotMachineGame {
    static engine::Scene* scene() { return CreateSlotGameScene(machine); }
};

template <const SMachineInfo& machine>
struct CSlotMachineHelp {
    static engine::Scene* scene() { return CreateSlotHelpScene(machine); }
};

// What stands behind the bonus id of a machine without a bonus game: it shows nothing and ignores touches.
struct CSlotBlankBonus {
    static engine::Scene* scene();
};
