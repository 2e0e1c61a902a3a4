/*
 * Replaces the program's plain global new and delete with malloc and free, so that a new on a
 * thread raises that thread's own counter.
 */
#include "Allocations.h"

#include <cstdlib>

namespace {

thread_local std::uint64_t s_allocations = 0;

} // namespace

std::uint64_t AllocationsSoFar() {
    return s_allocations;
}

void* operator new(std::size_t size) {
    ++s_allocations;
    // malloc(0) may answer null, which the check below would take for a lack of memory.
    void* memory = std::malloc(size ? size : 1);
    if (!memory)
        std::abort();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
