// The readers of save data, and the framework's own data file.
#include "framework/core/JovFile.h"

#include "framework/core/JovLib.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Save data is read and written in the machine's byte order");

namespace {

constexpr int kLastVersionWithLongAmounts = 12;

// Each record in the file is a tag and then a value, both 32-bit words. The loader treats every
// tag above kTag_DisableAnalytics as unknown, so a new last tag also means a new bound there.
enum eGlobalDataTag : uint32_t {
    kTag_FormatMark = 0,
    kTag_DisableKeychain = 1,
    kTag_DisableAnalytics = 2,
};

// Copies the bytes instead of casting the pointer, because a field in a save may start at an
// address that is not aligned for T.
template <class T>
T Load(const uint8_t* position) {
    T value;
    std::memcpy(&value, position, sizeof value);
    return value;
}

// `Narrow` is what the 32-bit build wrote, and decides how the value is widened.
template <class Narrow, class Wide>
const uint8_t* ReadLongField(const uint8_t* position, Wide* out) {
    switch (CJovFile::g_nSizeOfLong) {
    case 8: *out = static_cast<Wide>(Load<uint64_t>(position)); break;
    case 4: *out = static_cast<Wide>(Load<Narrow>(position)); break;
    default: *out = 0;
    }
    // The step follows the width even when the value was not understood and became 0.
    return position + CJovFile::g_nSizeOfLong;
}

bool ReadWord(FILE* file, uint32_t& word) {
    return std::fread(&word, sizeof word, 1, file) == 1;
}

} // namespace

const uint8_t* CJovFile::ReadBool(const uint8_t* position, bool* out) {
    *out = *position != 0;
    return position + 1;
}

// Takes 4 bytes whatever g_nSizeOfLong says, unlike the readers of "long"s.
const uint8_t* CJovFile::ReadInt(const uint8_t* position, int* out) {
    *out = Load<int32_t>(position);
    return position + sizeof(int32_t);
}

// The width is that of a "long", so it takes 8 bytes by default and 4, widened with zeros, for a
// 32-bit save.
const uint8_t* CJovFile::ReadDWord(const uint8_t* position, unsigned long* out) {
    return ReadLongField<uint32_t>(position, out);
}

const uint8_t* CJovFile::ReadUnsignedLong(const uint8_t* position, unsigned long* out) {
    return ReadDWord(position, out);
}

const uint8_t* CJovFile::ReadLong(const uint8_t* position, long* out) {
    return ReadLongField<int32_t>(position, out);
}

// With g_nSizeOfLong at 4, version 12 advances by 4 bytes and version 13 by 8. From version 13 on
// the width setting plays no part.
const uint8_t* CJovFile::ConvertDWordToCredit(int version, const uint8_t* position, unsigned long long* out) {
    if (version <= kLastVersionWithLongAmounts)
        return ReadLongField<int32_t>(position, out);
    *out = Load<uint64_t>(position);
    return position + sizeof(uint64_t);
}

const uint8_t* CJovFile::ConvertDWordToExperience(int version, const uint8_t* position, unsigned long long* out) {
    return ConvertDWordToCredit(version, position, out);
}

bool JovLoadGlobalData(const char* name) {
    const JovFileHandle file(std::fopen(CJovFile::GetFileWithDocPath(name).c_str(), "rb"));
    uint32_t tag = 0;
    // An absent file leaves the handle null, so the loop is skipped, both switches keep their
    // values and the answer is true.
    while (file && ReadWord(file.get(), tag)) {
        if (tag > kTag_DisableAnalytics)
            continue; // an unknown tag is taken to have no value
        uint32_t value = 0;
        // A tag without its value means that the file was cut short. Switches set by earlier
        // records stay set.
        if (!ReadWord(file.get(), value))
            return false;
        // The format mark's value matches neither branch: it is read only to move on to the next
        // tag.
        if (tag == kTag_DisableKeychain)
            JovLib::g_bDisableKeychain = value != 0;
        else if (tag == kTag_DisableAnalytics)
            JovLib::g_bDisableAnalytics = value != 0;
    }
    return true;
}

bool JovSaveGlobalData(const char* name) {
    // Three pairs of 32-bit words, 24 bytes in all, written as they lie in memory. The switches
    // become 0 or 1.
    const uint32_t records[][2] = {
        {kTag_FormatMark, 1},
        {kTag_DisableKeychain, JovLib::g_bDisableKeychain},
        {kTag_DisableAnalytics, JovLib::g_bDisableAnalytics},
    };
    return CJovFile::ReplaceFile(CJovFile::GetFileWithDocPath(name).c_str(),
                                 {reinterpret_cast<const uint8_t*>(records), sizeof records});
}
