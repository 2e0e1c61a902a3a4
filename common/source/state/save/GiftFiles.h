// The files that keep the sent gifts and the filter of received gifts between runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr char kSentGiftsFile[] = "sg.dat";
inline constexpr char kReceivedGiftsFilterFile[] = "rg.dat";

// The buffer in which a gift file is put together.
class CGiftFile {
public:
    virtual ~CGiftFile() = default;

    void InitDataBuffer(std::size_t capacity);
    bool AppendData(const void* bytes, std::size_t count);

protected:
    bool AppendHeader(int count);
    bool AppendText(std::string_view text);
    bool Write(const char* name) const;

private:
    std::vector<std::uint8_t> m_data;
    std::size_t m_capacity = 0;
};

// Both save into the documents folder, and load from there or from the cache folder. A missing file empties the list;
// a damaged one leaves it alone.
class cSentGiftsFile : public CGiftFile {
public:
    bool SaveBinary(const char* name);
    bool LoadBinary(const char* name, bool fromDocuments);
};

class cReceivedGiftsFilterFile : public CGiftFile {
public:
    bool SaveBinary(const char* name);
    bool LoadBinary(const char* name, bool fromDocuments);
};

// Scramble and unscramble a stored text in place.
void EncodeStrNumbers(char* text);
void DecodeStrNumbers(char* text, std::size_t length);
