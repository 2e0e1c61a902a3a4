// Bakes what a bonus game's description names, in the look that its recipe's [bonus] table gives.
// docs/adding-a-machine.md lists that table's keys.
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/machine/Theme.h"

struct SBonusInfo;

namespace bake {

// A file that is planned already, by an entry of the recipe or as a reel symbol, is left as it is.
void PlanBonus(const CPlanner& planner, const SBonusInfo& bonus, const STheme& theme, const CValue& table);

} // namespace bake
