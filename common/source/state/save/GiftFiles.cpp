/*
 * Saves the two gift lists to binary files and reads them back. A save fills a bounded buffer with
 * a version, a count and the entries, then hands it to WriteSaveFile, which puts a checksum in
 * front. A load goes through the same layout with CSaveReader. The two lists differ in how the
 * text of an entry is stored, so LoadList takes that part as a function.
 */
#include "state/save/GiftFiles.h"

#include <algorithm>
#include <cstring>

#include "framework/core/JovFile.h"
#include "state/Gifts.h"
#include "state/save/SaveReader.h"
#include "state/save/SaveWriter.h"

namespace {

constexpr int kVersion = 1;
constexpr std::size_t kSentGiftsCapacity = 8192;
constexpr std::size_t kFilterCapacity = 4096;
constexpr std::uint8_t kScrambleOffset = 29;

// The cast keeps the low 8 bits, so a shift by -29 and one by 29 cancel out for every byte. An A,
// 65, is stored as 36.
void Shift(std::span<char> text, int offset) {
    for (char& character : text)
        character = static_cast<char>(character + offset);
}

std::string ReadText(CSaveReader& reader) {
    const auto bytes = reader.Block();
    std::string text(bytes.begin(), bytes.end());
    DecodeStrNumbers(text.data(), text.size());
    return text;
}

// Neither the amount nor any kind but coins is stored.
std::string ReadFilterText(CSaveReader& reader) {
    // Reading moves the reader on, and the operands of + have no fixed order, so the first two
    // reads get statements of their own.
    const std::string sender = ReadText(reader);
    const bool coins = ReadText(reader) == "1";
    // Rebuilds the lines of a gift text: sender Ann, flag 1 and id 7 give Ann, Coin, 100, 7. With
    // flag 0 the two middle lines are empty.
    return sender + (coins ? "\nCoin\n100\n" : "\n\n\n") + ReadText(reader);
}

// The list changes only once the whole file has proved good.
bool LoadList(const char* name, bool fromDocuments, std::string (*readText)(CSaveReader&),
              std::array<sGiftStamp, kMaxGifts>& list, int& count) {
    const std::string path = fromDocuments ? CJovFile::GetFileWithDocPath(name) : CJovFile::GetFileWithCachePath(name);
    if (!CJovFile::Exists(path.c_str())) {
        list = {};
        count = 0;
        return false;
    }
    const auto bytes = CJovFile::ReadFile(path.c_str());
    if (!bytes)
        return false;
    CSaveReader reader(*bytes);
    if (!reader.ChecksumMatches())
        return false;

    reader.Int(); // the version
    const int stored = reader.Int();
    // The count must be in range before first(stored) uses it. If reading it failed, stored is 0
    // and Require still answers false.
    if (!reader.Require(stored >= 0 && stored <= kMaxGifts))
        return false;
    std::array<sGiftStamp, kMaxGifts> entries;
    // Braces evaluate from left to right, so the text is read before the time, as append wrote
    // them.
    for (sGiftStamp& entry : std::span(entries).first(stored))
        entry = {.text = readText(reader), .time = reader.Word()};
    // Reads after a failure give nothing and do no harm, so one test after the loop is enough.
    if (reader.Failed())
        return false;

    list = std::move(entries);
    count = stored;
    return true;
}

} // namespace

void EncodeStrNumbers(char* text) {
    Shift({text, std::strlen(text)}, -kScrambleOffset);
}

// Takes the length because a stored byte can be zero, which strlen would take for the end: 29 is
// stored as 0.
void DecodeStrNumbers(char* text, std::size_t length) {
    Shift({text, length}, kScrambleOffset);
}

void CGiftFile::InitDataBuffer(std::size_t capacity) {
    m_data.clear();
    m_data.reserve(capacity);
    m_capacity = capacity;
}

bool CGiftFile::AppendData(const void* bytes, std::size_t count) {
    // The size never exceeds the capacity, so the subtraction cannot wrap, whereas a sum with a
    // huge count could. A refused append leaves the buffer as it was.
    if (count > m_capacity - m_data.size())
        return false;
    std::copy_n(static_cast<const std::uint8_t*>(bytes), count, std::back_inserter(m_data));
    return true;
}

bool CGiftFile::AppendHeader(int count) {
    return AppendData(&kVersion, sizeof kVersion) && AppendData(&count, sizeof count);
}

bool CGiftFile::AppendText(std::string_view text) {
    // Shifts a copy, as the text belongs to the live gift list. Ann takes 7 bytes: 4 for the
    // length and 3 for the letters.
    std::string scrambled(text);
    Shift(scrambled, -kScrambleOffset);
    const int length = static_cast<int>(scrambled.size());
    return AppendData(&length, sizeof length) && AppendData(scrambled.data(), scrambled.size());
}

bool CGiftFile::Write(const char* name) const {
    return WriteSaveFile(name, m_data) == CJovFile::kReplaced;
}

bool cSentGiftsFile::SaveBinary(const char* name) {
    const auto append = [this](const sGiftStamp& entry) {
        return AppendText(entry.text) && AppendData(&entry.time, sizeof entry.time);
    };
    InitDataBuffer(kSentGiftsCapacity);
    // The first entry that does not fit ends the chain before Write, so the file on the disk stays
    // as it is.
    return AppendHeader(g_nNumGiftsSent) &&
           std::ranges::all_of(std::span(g_sGiftsSentTimeStamp).first(g_nNumGiftsSent), append) && Write(name);
}

bool cSentGiftsFile::LoadBinary(const char* name, bool fromDocuments) {
    if (!LoadList(name, fromDocuments, ReadText, g_sGiftsSentTimeStamp, g_nNumGiftsSent))
        return false;
    RemoveExpiredSentGiftEntries();
    return true;
}

bool cReceivedGiftsFilterFile::SaveBinary(const char* name) {
    const auto append = [this](const sGiftStamp& entry) {
        const SGiftFields gift = SplitGift(entry.text);
        return AppendText(gift.sender) && AppendText(gift.kind == "Coin" ? "1" : "0") && AppendText(gift.id) &&
               AppendData(&entry.time, sizeof entry.time);
    };
    InitDataBuffer(kFilterCapacity);
    return AppendHeader(g_nReceivedGiftFilterNum) &&
           std::ranges::all_of(std::span(g_pszReceivedGiftFilterList).first(g_nReceivedGiftFilterNum), append) &&
           Write(name);
}

bool cReceivedGiftsFilterFile::LoadBinary(const char* name, bool fromDocuments) {
    if (!LoadList(name, fromDocuments, ReadFilterText, g_pszReceivedGiftFilterList, g_nReceivedGiftFilterNum))
        return false;
    UpdateGiftFilter();
    return true;
}
