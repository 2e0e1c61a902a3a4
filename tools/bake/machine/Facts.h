// What a recipe paints but the game's rules decide. It reaches the recipe as variables, so that it is written once.
#pragma once

#include "tools/bake/core/Value.h"

namespace bake {

// Adds the facts of that machine, if it has any, to the recipe's [vars].
void AddFacts(std::string_view code, CValue& recipe);

} // namespace bake
