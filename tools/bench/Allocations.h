// Counts what this program takes from the heap with new.
#pragma once

#include <cstdint>

// By the calling thread, since it started.
std::uint64_t AllocationsSoFar();
