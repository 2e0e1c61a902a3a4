/*
 * Reads, writes, copies and compares whole files, and makes or tests folders. ReadFile, CopyFile
 * and CompareFiles take their input through ReadBlocks, in blocks of 8192 bytes. Both ReplaceFile
 * overloads and CopyFile differ only in the function they hand to ReplaceThroughDraft, which
 * opens, flushes, syncs, closes and renames the draft. Failure comes back as a return value, and a
 * failed replacement leaves the target as it was.
 */
#include "framework/core/JovFile.h"

#include "framework/core/JovHostClasses.h"
#include "platform/hostcall/HostCall.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kBlockSize = 8192;

// Hands the rest of the file to `take`, block by block. False after a read error or when `take` refuses one.
template <class Take>
bool ReadBlocks(FILE* file, Take take) {
    std::array<uint8_t, kBlockSize> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file)) {
        if (!take(std::span<const uint8_t>(block.data(), count)))
            return false;
    }
    // fread answers 0 both at the end of the file and on an error; only ferror tells them apart.
    return !std::ferror(file);
}

// An empty span may carry a null pointer, so it counts as written without reaching fwrite.
bool WriteBytes(FILE* file, std::span<const uint8_t> bytes) {
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// Lets `fill` write a draft beside the target, which takes the target's place only once it is safely on the disk.
// The draft is a hidden file, a name that no download can have.
template <class Fill>
bool ReplaceThroughDraft(const char* path, Fill fill) {
    const char* name = CJovFile::StripPath(path);
    char draftPath[PATH_MAX];
    // "/docs/sg.dat" gives "/docs/" and "sg.dat", hence "/docs/.sg.dat.new". Staying in the
    // target's folder keeps both names on one file system, which rename needs. The draft's name
    // depends on the target alone, so two replacements of one target must not overlap.
    const int length =
        std::snprintf(draftPath, sizeof draftPath, "%.*s.%s.new", static_cast<int>(name - path), path, name);
    // A path that ends in '/' has no file name, and a draft path of PATH_MAX or more would be cut
    // short; both are refused before anything is opened.
    JovFileHandle draft(*name && length < PATH_MAX ? std::fopen(draftPath, "wb") : nullptr);
    if (!draft)
        return false;

    // The order matters: fflush empties the C library's buffer into the system, and only then can
    // fsync force those bytes to the disk.
    const bool written = fill(draft.get()) && std::fflush(draft.get()) == 0 && fsync(fileno(draft.get())) == 0;
    // Closed by hand, because a late write error can surface here and the handle's own closer
    // would drop it. release() prevents a second close.
    const bool closed = std::fclose(draft.release()) == 0;
    if (written && closed && std::rename(draftPath, path) == 0)
        return true;
    std::remove(draftPath);
    return false;
}

} // namespace

bool CJovFile::PathExists(const char* path) {
    return hostcall::ask<bool>({JovHost::kHelper, "PathExists", JovHost::kTakesTextGivesFlag}, {hostcall::text(path)})
        .value_or(true);
}

bool CJovFile::RemoveDir(const char* path) {
    return hostcall::ask<bool>({JovHost::kHelper, "RemoveDir", JovHost::kTakesTextGivesFlag}, {hostcall::text(path)})
        .value_or(false);
}

bool CJovFile::CreateDir(const char* path) {
    struct stat status {};
    // EEXIST counts as success because the folder may have appeared between stat and mkdir.
    if (stat(path, &status) != 0)
        return mkdir(path, 0777) == 0 || errno == EEXIST;
    if (S_ISDIR(status.st_mode))
        return true;
    errno = ENOTDIR;
    return false;
}

bool CJovFile::CreatePath(const char* path) {
    if (!path)
        return false;
    const std::string whole = path;
    // For "/a//b/c" this makes "/a", then "/a//b", and the last call makes the whole path.
    // Starting at 1 skips the root's '/', and a repeated '/' ends no new segment.
    for (size_t end = 1; end < whole.size(); ++end) {
        const bool endsSegment = whole[end] == '/' && whole[end - 1] != '/';
        if (endsSegment && !CreateDir(whole.substr(0, end).c_str()))
            return false;
    }
    return CreateDir(path);
}

// An empty file gives an empty vector; nullopt means that opening or reading failed.
std::optional<std::vector<uint8_t>> CJovFile::ReadFile(const char* path) {
    const JovFileHandle file(std::fopen(path, "rb"));
    std::vector<uint8_t> bytes;
    const auto append = [&](std::span<const uint8_t> block) {
        bytes.insert(bytes.end(), block.begin(), block.end());
        return true;
    };
    if (!file || !ReadBlocks(file.get(), append))
        return std::nullopt;
    return bytes;
}

bool CJovFile::ReplaceFile(const char* path, std::span<const uint8_t> bytes) {
    return ReplaceThroughDraft(path, [&](FILE* draft) { return WriteBytes(draft, bytes); });
}

CJovFile::eReplaceResult CJovFile::ReplaceFile(const char* path, std::span<const uint8_t> header,
                                               std::span<const uint8_t> body) {
    // Stays kNotOpened unless `write` runs. A failure to sync, close or rename comes after `write`
    // and so is reported as kBodyNotWritten.
    eReplaceResult failure = kNotOpened;
    const auto write = [&](FILE* draft) {
        failure = kHeaderNotWritten;
        // Without this flush a small header would sit in the buffer, and a full disk would be
        // blamed on the body.
        if (!WriteBytes(draft, header) || std::fflush(draft) != 0)
            return false;
        failure = kBodyNotWritten;
        return WriteBytes(draft, body);
    };
    return ReplaceThroughDraft(path, write) ? kReplaced : failure;
}

bool CJovFile::CopyFile(const char* source, const char* target) {
    const JovFileHandle input(std::fopen(source, "rb"));
    const auto copy = [&](FILE* draft) {
        return ReadBlocks(input.get(), [&](std::span<const uint8_t> block) { return WriteBytes(draft, block); });
    };
    // The source is tested first, so a missing one never creates a draft.
    return input && ReplaceThroughDraft(target, copy);
}

int CJovFile::CompareFiles(const char* first, const char* second, long* position) {
    *position = 0;
    const auto a = ReadFile(first);
    if (!a)
        return kFirstUnreadable;
    const auto b = ReadFile(second);
    if (!b)
        return kSecondUnreadable;
    if (a->size() != b->size())
        return kLengthsDiffer;
    if (*a == *b)
        return kSame;
    // front() is valid here: the lengths are equal, and two empty files have already compared as
    // the same.
    if (a->front() == b->front())
        *position = static_cast<long>(a->size());
    return kBytesDiffer;
}

const char* CJovFile::GetExt(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot ? dot + 1 : "";
}

// The answer points into `name` itself; ReplaceThroughDraft relies on that when it subtracts the
// two pointers.
const char* CJovFile::StripPath(const char* name) {
    const char* slash = std::strrchr(name, '/');
    return slash ? slash + 1 : name;
}
