/*
 * Keeps baked files in one flat folder, named by key and index, and links or copies them to where
 * they are wanted. Files arrive under a draft name and are then renamed, which is what lets
 * several bakes share the folder.
 */
#include "tools/bake/oven/Store.h"

#include "tools/bake/paint/Error.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace bake {

namespace fs = std::filesystem;

CStore::CStore(fs::path folder) : m_folder(std::move(folder)) {
    fs::create_directories(m_folder);
}

fs::path CStore::Path(uint64_t key, size_t index) const {
    return m_folder / (std::to_string(key) + "." + std::to_string(index));
}

// A job with some of its files missing does not count as stored.
bool CStore::Has(uint64_t key, size_t count) const {
    for (size_t index = 0; index < count; ++index)
        if (!fs::exists(Path(key, index)))
            return false;
    return true;
}

void CStore::Put(uint64_t key, size_t index, const Bytes& bytes) const {
    // The thread's id keeps two writers of the same file apart. The rename swaps the file in as a
    // whole, so a reader does not meet a half-written one.
    const fs::path draft = Path(key, index) += "." + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so a full disk shows up in the check below.
    out.close();
    if (!out)
        throw CBakeError("cannot write " + draft.string());
    fs::rename(draft, Path(key, index));
}

void CStore::Deliver(uint64_t key, size_t index, const fs::path& target) const {
    std::error_code error;
    if (fs::equivalent(Path(key, index), target, error))
        return;
    fs::create_directories(target.parent_path());
    // A link cannot be made over an existing file, and writing into an old link would change the
    // stored file behind it.
    fs::remove(target);
    fs::create_hard_link(Path(key, index), target, error);
    if (error)
        fs::copy_file(Path(key, index), target);
}

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CBakeError("cannot read " + path.string());
    return (std::ostringstream() << in.rdbuf()).str();
}

void RemoveOthers(const fs::path& folder, const std::set<std::string>& kept) {
    if (!fs::is_directory(folder))
        return;
    // The listing is copied first, because entries are removed during the loop.
    for (const fs::directory_entry& entry : std::vector(fs::directory_iterator(folder), {})) {
        // A link to a folder is treated as a file, so nothing behind it is touched.
        const bool isFolder = entry.is_directory() && !entry.is_symlink();
        if (isFolder)
            RemoveOthers(entry.path(), kept);
        if (isFolder ? fs::is_empty(entry.path()) : !kept.contains(entry.path().string()))
            fs::remove(entry.path());
    }
}

} // namespace bake
