/*
 * Builds the path and has ReplaceFile write an 8-byte checksum ahead of the data.
 */
#include "state/save/SaveWriter.h"

#include <array>
#include <bit>
#include <climits>

#include "framework/core/JovCrc32.h"

CJovFile::eReplaceResult WriteSaveFile(const char* name, std::span<const std::uint8_t> data) {
    const std::uint64_t checksum = JovCrc32(data.data(), static_cast<unsigned>(data.size()));
    const auto header = std::bit_cast<std::array<std::uint8_t, sizeof checksum>>(checksum);
    char path[PATH_MAX];
    // snprintf answers the length it needed, so a path that was cut short is refused.
    if (std::snprintf(path, sizeof path, "%s%s", CJovFile::GetDocPath(), name) >= PATH_MAX)
        return CJovFile::kNotOpened;
    return CJovFile::ReplaceFile(path, header, data);
}
