// Builds a save file byte by byte, without the help of the game's own writer.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/JovCrc32.h"

// Appends values to a byte string through calls that can be chained, the integers passing through
// Number with their lowest byte first. The word size given at the start sets the width of Word and
// so of the checksum in front of the finished file.
class CSaveBytes {
public:
    explicit CSaveBytes(int wordSize = 8) : m_wordSize(wordSize) {}

    CSaveBytes& Byte(int value) { return Number(value, 1); }
    CSaveBytes& Int(int value) { return Number(value, 4); }
    CSaveBytes& Word(std::int64_t value) { return Number(value, m_wordSize); }
    CSaveBytes& Wide(std::int64_t value) { return Number(value, 8); }
    CSaveBytes& Tag(int tag) { return Int(tag); }
    CSaveBytes& Version(int version) { return Tag(0).Int(version); }
    // The length counts the closing zero, so "ab" is stored as 3, a, b, 0.
    CSaveBytes& Text(const std::string& text) { return Int(static_cast<int>(text.size()) + 1).Raw(text).Byte(0); }

    CSaveBytes& Raw(const std::string& bytes) {
        m_data += bytes;
        return *this;
    }

    // The data behind a header with its checksum.
    std::string File() const {
        // The checksum covers the data alone, not the header.
        const auto checksum = JovCrc32(reinterpret_cast<const unsigned char*>(m_data.data()), m_data.size());
        return CSaveBytes(m_wordSize).Word(checksum).m_data + m_data;
    }

private:
    CSaveBytes& Number(std::int64_t value, int size) {
        // For 0x0102 in four bytes this adds 02, 01, 00, 00.
        for (int byte = 0; byte < size; ++byte)
            m_data += static_cast<char>(value >> 8 * byte);
        return *this;
    }

    int m_wordSize;
    std::string m_data;
};
