// A machine as the cloud serves it: a zip of its folder, and the list that tells the game where to unpack it.
#pragma once

#include "tools/bake/core/Plan.h"
#include "tools/bake/oven/Store.h"

namespace bake {

// The members' files need only be in the store by the time the job runs.
SJob PackageJob(const std::string& code, const std::vector<const SJob*>& members, const CStore& store);

} // namespace bake
