// The entries that any recipe may hold: [[picture]], [[button]], [[sheet]], [[atlas]], [[font]] and [[sound]].
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/core/Value.h"
#include "tools/bake/sound/Sound.h"

namespace bake {

// `shared` holds the [template] and [vars] tables that every recipe sees.
void PlanEntries(const CPlanner& planner, const CValue& recipe, const CValue& shared);
// Works out the families and templates in the layers of a machine's [symbols] and [bonus].
void ExpandLooks(CValue& recipe, const CValue& shared);

// The keys kind, key, instrument, tempo, seconds and gain of a table, over the given values.
SSoundRecipe ReadSound(const CValue& table, SSoundRecipe sound = {});
void PlanSound(const CPlanner& planner, const std::string& name, SSoundRecipe sound);

} // namespace bake
