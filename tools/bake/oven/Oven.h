// Runs the jobs that are due, on all cores, and lays their files out for the game and for the cloud.
#pragma once

#include "tools/bake/core/Plan.h"

#include <set>

namespace bake {

struct SOvenSettings {
    std::string out;
    std::string cache;                  // a store shared with other bakes; empty for one within `out`
    std::set<std::string> looseFolders; // the app and the built-in machines; the others become packages
    std::vector<std::string> only;      // machine codes, recipe names or file names; empty for everything
    unsigned threads = 0;               // 0 for one a core
    bool keepUnpacked = false;          // a package's files also stay in the store, and loose in unpacked/
    bool removeStale = true;
    std::function<void(size_t done, size_t due)> onProgress;
};

struct SBakeReport {
    size_t files = 0;
    size_t jobsRun = 0;
    std::vector<std::string> errors;
};

// A job that fails is reported, and the others go on.
SBakeReport RunJobs(const std::vector<SJob>& jobs, const SOvenSettings& settings);

} // namespace bake
