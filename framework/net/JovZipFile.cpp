/*
 * Unpacks a zip archive into the download folder in two passes. The first turns each entry's name
 * into a target path and gives up at the first one it refuses, before anything is written. The
 * second creates folders and copies files block by block, in archive order, and stops at the first
 * failure.
 */
#include "framework/net/JovZipFile.h"

#include "framework/core/JovFile.h"

#include <algorithm>
#include <array>
#include <sys/stat.h>
#include <zip.h>

namespace {

constexpr size_t kBlockSize = 64 * 1024;

struct SEntry {
    zip_uint64_t index;
    std::string target; // ends in '/' for a folder
};

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives 0120777, a link.
    return (system == ZIP_OPSYS_UNIX || system == ZIP_OPSYS_OS_X) && S_ISLNK(attributes >> 16);
}

// Nothing when a single entry is not acceptable.
std::optional<std::vector<SEntry>> ListEntries(zip_t* archive, const std::string& subfolder) {
    std::vector<SEntry> entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        // The name is checked before `subfolder` goes in front of it, which would hide a leading
        // '/'.
        if (!name || name[0] == '\0' || name[0] == '/' || IsLink(archive, index))
            return std::nullopt;
        std::optional<std::string> target = CJovFile::GetSafeDownloadPath(subfolder + name);
        if (!target)
            return std::nullopt;
        entries.push_back({index, std::move(*target)});
    }
    return entries;
}

// The last read is the one that checks the entry's CRC.
bool CopyBytes(zip_file_t* source, FILE* target) {
    std::array<char, kBlockSize> block;
    zip_int64_t count = 0;
    while ((count = zip_fread(source, block.data(), block.size())) > 0) {
        if (std::fwrite(block.data(), static_cast<size_t>(count), 1, target) != 1)
            return false;
    }
    return count == 0;
}

bool WriteEntry(zip_t* archive, const SEntry& entry) {
    // Up to the last '/': "a/b/c.png" gives "a/b/", and a folder entry gives its whole target. As
    // this is done for each file, the archive need not list its folders first.
    const std::string folder = entry.target.substr(0, entry.target.rfind('/') + 1);
    if (!CJovFile::CreatePath(folder.c_str()))
        return false;
    if (folder == entry.target)
        return true;

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> source(zip_fopen_index(archive, entry.index, 0),
                                                                   zip_fclose);
    // The target is opened only after the entry, so an entry that cannot be opened does not empty
    // an existing file.
    FILE* target = source ? std::fopen(entry.target.c_str(), "wb") : nullptr;
    if (!target)
        return false;
    const bool copied = CopyBytes(source.get(), target);
    // fclose comes first so that the file is closed after a failed copy too; it can also report a
    // late write error.
    if (std::fclose(target) == 0 && copied)
        return true;
    std::remove(entry.target.c_str());
    return false;
}

} // namespace

bool CJovZipFile::Extract(const char* zipPath, const char* subfolder) {
    if (!zipPath || !subfolder)
        return false;
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(zipPath, ZIP_RDONLY, nullptr), zip_discard);
    if (!archive)
        return false;
    const auto entries = ListEntries(archive.get(), *subfolder ? subfolder : "./");
    return entries &&
           std::ranges::all_of(*entries, [&](const SEntry& entry) { return WriteEntry(archive.get(), entry); });
}
