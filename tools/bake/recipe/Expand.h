// Turns what a recipe says briefly (families, templates and {variables}) into plain entries.
#pragma once

#include "tools/bake/core/Value.h"

namespace bake {

// One entry for each member of the family; `templates` and `variables` are tables.
std::vector<CValue> ExpandEntry(const CValue& entry, const CValue& templates, const CValue& variables);
// Expands every list of `layers` that the value holds, at any depth, and leaves all else as it is.
void ExpandLayersWithin(CValue& value, const CValue& templates, const CValue& variables);

// The first table with the members of the second added, or put in place of its own.
CValue Merged(CValue base, const CValue& over);

} // namespace bake
