// The items of a pick bonus: each layer's pictures and sheets, painted so that their subject lies on the hit box.
#pragma once

#include "machines/bonus/PickInfo.h"
#include "tools/bake/bonus/BonusArt.h"

namespace bake {

void PlanItems(const CPlanner& planner, const SPickInfo& picks, const CValue& table);

// Where an item's subject is on the screen.
SRect SubjectRect(const SPickItem& item, const CValue& table);

} // namespace bake
