// Plans a machine's art and sound from the game's own description of it and from its recipe.
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/machine/Theme.h"

struct SMachineInfo;

namespace bake {

// Every machine with a theme gets its two logos; a slot machine also all that its screens load.
void PlanMachine(const CPlanner& planner, const std::string& code, const CValue& recipe);
void PlanSlotMachine(const CPlanner& planner, const SMachineInfo& machine, const STheme& theme, const CValue& recipe);

// The help pages that slot machines share, in the app's folder.
void PlanSharedHelpPages(const CPlanner& planner);

} // namespace bake
