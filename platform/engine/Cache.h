// What textures, sheets and fonts share: each is loaded once for its file name.
#pragma once

#include "platform/engine/Files.h"
#include "platform/engine/Lasting.h"
#include "platform/engine/Ref.h"

#include <map>

namespace engine {

template <class T>
using Cache = std::map<std::string, RefPtr<T>, std::less<>>;

template <class T>
Cache<T>& cacheOf() {
    return lasting<Cache<T>>();
}

// The cached object of `file`, or else what `build` makes of the file's bytes. A failure is reported, not cached.
template <class T, class Build>
T* loadCached(std::string_view file, Build build) {
    Cache<T>& cache = cacheOf<T>();
    if (const auto found = cache.find(file); found != cache.end())
        return found->second;

    std::optional<Bytes> bytes = files::read(file);
    T* object = bytes ? build(std::move(*bytes)) : nullptr;
    if (object)
        cache.emplace(file, object);
    else
        files::reportMissing(file);
    return object;
}

template <class T>
void purgeUnused() {
    std::erase_if(cacheOf<T>(), [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

// With its closing slash; empty for a bare name.
inline std::string_view folderOf(std::string_view file) {
    return file.substr(0, file.rfind('/') + 1);
}

} // namespace engine
