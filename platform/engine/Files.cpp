/*
 * Resolves names against a configured folder, reads whole files and remembers the names reported
 * as missing. Both folders and the list live in one State, which the functions reach through
 * lasting. Reading and testing for existence share the same path and size helpers, so they agree
 * on which file a name means.
 */
#include "platform/engine/Files.h"

#include "platform/engine/Lasting.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace engine::files {

namespace {

struct State {
    std::string applicationPath = "./";
    std::string writablePath = "./";
    std::vector<std::string> missing;
};

// Both "data" and "data/" give "data/", so that a name can be appended directly.
std::string withSlash(std::string_view folder) {
    return std::string(folder) + (folder.ends_with('/') ? "" : "/");
}

// Gives nothing for a folder or device as well as for a missing path. An empty file gives 0, which
// is not the same as nothing.
std::optional<size_t> sizeOfRegularFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return size_t(status.st_size);
}

} // namespace

void setApplicationPath(std::string_view folder) {
    lasting<State>().applicationPath = withSlash(folder);
}

void setWritablePath(std::string_view folder) {
    lasting<State>().writablePath = withSlash(folder);
}

const std::string& applicationPath() {
    return lasting<State>().applicationPath;
}

const std::string& writablePath() {
    return lasting<State>().writablePath;
}

std::string fullPath(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : applicationPath() + std::string(name);
}

bool exists(std::string_view name) {
    return sizeOfRegularFile(fullPath(name)).has_value();
}

std::optional<Bytes> read(std::string_view name) {
    const std::string path = fullPath(name);
    const std::optional<size_t> size = sizeOfRegularFile(path);
    std::FILE* file = size ? std::fopen(path.c_str(), "rb") : nullptr;
    if (!file)
        return std::nullopt;
    Bytes bytes(*size);
    // Reading a block of zero bytes returns 0, so an empty file has to pass without it. A file
    // that has shrunk since it was measured fails here.
    const bool whole = bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, file) == 1;
    std::fclose(file);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

void reportMissing(std::string_view name) {
    std::vector<std::string>& names = lasting<State>().missing;
    if (std::ranges::find(names, name) == names.end())
        names.emplace_back(name);
}

// The span looks into the live list, so a later report may leave it dangling.
std::span<const std::string> missing() {
    return lasting<State>().missing;
}

} // namespace engine::files
