/*
 * Computes a checksum one byte at a time from a 256-entry table, which the first call builds if
 * JovCrc32Init has not run.
 */
#include "framework/core/JovCrc32.h"

#include <array>
#include <span>

namespace {

constexpr uint32_t kReflectedPolynomial = 0xEDB88320;

std::array<uint32_t, 256> s_table;
bool s_tableBuilt = false;

} // namespace

void JovCrc32Init() {
    for (uint32_t byte = 0; byte < s_table.size(); ++byte) {
        // Eight single-bit steps are worked out in advance for each byte value.
        uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ kReflectedPolynomial : crc >> 1;
        s_table[byte] = crc;
    }
    s_tableBuilt = true;
}

uint32_t JovCrc32(const unsigned char* data, unsigned length) {
    if (!s_tableBuilt)
        JovCrc32Init();
    uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : std::span(data, length))
        crc = (crc >> 8) ^ s_table[(crc ^ byte) & 0xFF];
    // Empty input gives 0, the inverted start value.
    return ~crc;
}
