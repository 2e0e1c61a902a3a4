// The art and sound of video poker and keno that follow from their descriptions and rules: the deck, the pay tables
// and the help pages. Their recipes' own entries paint the rest.
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/machine/Theme.h"

namespace bake {

// Does nothing for any other machine.
void PlanTableGame(const CPlanner& planner, const std::string& code, const STheme& theme, const CValue& recipe);

} // namespace bake
