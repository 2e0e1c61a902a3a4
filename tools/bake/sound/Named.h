// Finds a row of a table by the name that a recipe gives.
#pragma once

#include "tools/bake/paint/Error.h"

#include <string>
#include <string_view>

namespace bake::sound {

template <typename Table>
const auto& FindNamed(const Table& table, std::string_view name, std::string_view what) {
    std::string choices;
    for (const auto& row : table) {
        if (row.name == name)
            return row;
        choices += (choices.empty() ? "" : ", ") + std::string(row.name);
    }
    throw CBakeError("unknown " + std::string(what) + " '" + std::string(name) + "'; there are: " + choices);
}

} // namespace bake::sound
