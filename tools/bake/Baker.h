// A whole bake: reads every recipe, plans its files and runs what is due.
#pragma once

#include "tools/bake/oven/Oven.h"

namespace bake {

SBakeReport Bake(const std::string& recipesFolder, SOvenSettings settings);

} // namespace bake
