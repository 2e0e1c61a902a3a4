/*
 * Takes the values of a save file from the front of the bytes that are left. The reads go through
 * Take and so through Require, which remembers the first failure. The word size is a global of
 * CJovFile that the constructor sets and the destructor puts back to 8, so readers of different
 * word sizes must not be alive together.
 */
#include "state/save/SaveReader.h"

#include "framework/core/JovCrc32.h"
#include "framework/core/JovFile.h"

namespace {

constexpr int kWordSize = 8;
constexpr int kFirstVersionWithWideAmounts = 13;

} // namespace

CSaveReader::CSaveReader(std::span<const std::uint8_t> bytes, int wordSize) : m_rest(bytes) {
    CJovFile::g_nSizeOfLong = wordSize;
}

CSaveReader::~CSaveReader() {
    CJovFile::g_nSizeOfLong = kWordSize;
}

bool CSaveReader::Bool() {
    bool value = false;
    if (const std::uint8_t* bytes = Take(1))
        CJovFile::ReadBool(bytes, &value);
    return value;
}

int CSaveReader::Int() {
    int value = 0;
    if (const std::uint8_t* bytes = Take(4))
        CJovFile::ReadInt(bytes, &value);
    return value;
}

std::uint64_t CSaveReader::Word() {
    unsigned long value = 0;
    if (const std::uint8_t* bytes = Take(CJovFile::g_nSizeOfLong))
        CJovFile::ReadDWord(bytes, &value);
    return value;
}

std::int64_t CSaveReader::SignedWord() {
    long value = 0;
    if (const std::uint8_t* bytes = Take(CJovFile::g_nSizeOfLong))
        CJovFile::ReadLong(bytes, &value);
    return value;
}

std::uint64_t CSaveReader::Amount(int dataVersion) {
    unsigned long long value = 0;
    // From version 13 on an amount has 8 bytes even in a file with 4-byte words.
    if (const std::uint8_t* bytes =
            Take(dataVersion >= kFirstVersionWithWideAmounts ? kWordSize : CJovFile::g_nSizeOfLong))
        CJovFile::ConvertDWordToCredit(dataVersion, bytes, &value);
    return value;
}

std::span<const std::uint8_t> CSaveReader::Block() {
    const int length = Int();
    // An empty result can mean a stored length of zero or a failure; Failed tells them apart.
    const std::uint8_t* bytes = Require(length >= 0) ? Take(length) : nullptr;
    return bytes ? std::span(bytes, length) : std::span<const std::uint8_t>();
}

bool CSaveReader::ChecksumMatches() {
    // Word moves m_rest past the checksum, so this must be the first read of the file.
    const std::uint64_t stored = Word();
    return !m_failed && stored == JovCrc32(m_rest.data(), static_cast<unsigned>(m_rest.size()));
}

bool CSaveReader::Require(bool sound) {
    m_failed = m_failed || !sound;
    return !m_failed;
}

const std::uint8_t* CSaveReader::Take(std::size_t count) {
    if (!Require(count <= m_rest.size()))
        return nullptr;
    const std::uint8_t* bytes = m_rest.data();
    m_rest = m_rest.subspan(count);
    return bytes;
}
