#include "platform/engine/Ref.h"

#include "platform/engine/Lasting.h"

#include <vector>

namespace engine {

namespace {

std::vector<RefPtr<Ref>>& pool() {
    return lasting<std::vector<RefPtr<Ref>>, struct AutoreleasePool>();
}

} // namespace

void Ref::release() {
    if (--m_references == 0)
        delete this;
}

void Ref::autorelease() {
    pool().emplace_back(this);
}

void drainAutoreleasePool() {
    // One at a time, as a destructor may autorelease more.
    while (!pool().empty()) {
        const RefPtr<Ref> last = std::move(pool().back());
        pool().pop_back();
    }
}

} // namespace engine
