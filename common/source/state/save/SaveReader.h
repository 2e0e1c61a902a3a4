// Reads the values of a save file one after another, and never beyond its end.
#pragma once

#include <cstdint>
#include <span>

// A read that the bytes do not cover answers zero or nothing, and the reader has then failed for good.
class CSaveReader {
public:
    // Files of the 32-bit build have words of 4 bytes.
    explicit CSaveReader(std::span<const std::uint8_t> bytes, int wordSize = 8);
    ~CSaveReader();
    CSaveReader(const CSaveReader&) = delete;
    CSaveReader& operator=(const CSaveReader&) = delete;

    bool Bool();
    int Int();
    std::uint64_t Word();
    std::int64_t SignedWord();
    std::uint64_t Amount(int dataVersion);
    // A length, then that many bytes.
    std::span<const std::uint8_t> Block();

    // Checks the word that opens a file against all that follows it.
    bool ChecksumMatches();

    // Fails the reader unless the value just read makes sense; answers whether it is still good.
    bool Require(bool sound);

    bool AtEnd() const { return m_rest.empty(); }
    bool Failed() const { return m_failed; }

private:
    const std::uint8_t* Take(std::size_t count);

    std::span<const std::uint8_t> m_rest;
    bool m_failed = false;
};
