// Joins a machine's symbols with their looks in its recipe.
#pragma once

#include "game/MachineInfo.h"
#include "tools/bake/machine/Symbol.h"

namespace bake {

// One look for each row of the machine's table. A symbol's key in `entries` is what follows "_sym_" in its art's name.
std::vector<SSymbolLook> ReadSymbolLooks(const SMachineInfo& machine, const STheme& theme, const CValue& entries);

} // namespace bake
