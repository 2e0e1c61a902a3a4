// Baked files by the key of what they were made from. Several bakes may share one store at the same time.
#pragma once

#include "tools/bake/core/Encode.h"

#include <filesystem>
#include <set>

namespace bake {

class CStore {
public:
    explicit CStore(std::filesystem::path folder);

    // A job's files are told apart by their index.
    std::filesystem::path Path(uint64_t key, size_t index = 0) const;
    bool Has(uint64_t key, size_t count = 1) const;
    void Put(uint64_t key, size_t index, const Bytes& bytes) const;
    // Makes the target a hard link to the stored file, or a copy where there can be no link.
    void Deliver(uint64_t key, size_t index, const std::filesystem::path& target) const;

private:
    std::filesystem::path m_folder;
};

Bytes ReadFile(const std::filesystem::path& path);
// Removes the files below the folder that are not among those kept, and the folders that this empties.
void RemoveOthers(const std::filesystem::path& folder, const std::set<std::string>& kept);

} // namespace bake
