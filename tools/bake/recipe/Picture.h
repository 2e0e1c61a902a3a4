// The pictures, buttons and sheets that a recipe describes as a size and a list of layers.
#pragma once

#include "tools/bake/recipe/Layer.h"

namespace bake {

CCanvas PaintPicture(const CValue& entry);
CCanvas PaintButton(const CValue& entry, SMoment::eState state);
std::vector<CCanvas> PaintSheet(const CValue& entry);

} // namespace bake
