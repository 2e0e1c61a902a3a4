/*
 * Replaces a save file, with an eight-byte header that holds the checksum of the data.
 */
#include "state/SaveWriter.h"

#include <array>
#include <bit>

#include "framework/core/JovCrc32.h"

CJovFile::eReplaceResult WriteSaveFile(const char* name, std::span<const std::uint8_t> data) {
    const std::uint64_t checksum = JovCrc32(data.data(), static_cast<unsigned>(data.size()));
    // Copies the checksum's bytes in the machine's own order.
    const auto header = std::bit_cast<std::array<std::uint8_t, sizeof checksum>>(checksum);
    return CJovFile::ReplaceFile(CJovFile::GetFileWithDocPath(name).c_str(), header, data);
}
