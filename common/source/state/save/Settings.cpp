/*
 * Saves and loads the user data file and decides what the player starts with. A save mirrors the
 * dearest values to the keychain, lets WriteUserData fill the buffer through AppendData and
 * AppendTagData, and writes the result with its checksum. A load reads the whole file into the
 * same buffer, finds its word size, checks the checksum and lets ReadUserData set the globals.
 * LoadPlayer tries the file, then the backup, then a fresh start, and raises the outcome to what
 * the keychain remembers.
 */
#include "state/save/Settings.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/core/JovDebug.h"
#include "framework/core/JovFile.h"
#include "state/Globals.h"
#include "state/save/SaveReader.h"
#include "state/save/SaveWriter.h"
#include "state/save/UserDataTags.h"

namespace {

constexpr char kErrorCopyFile[] = "vq_error.dat";

// Shared by all CSettings objects, so one save or load must end before another begins.
std::array<std::uint8_t, CSettings::kCapacity> s_buffer;

bool Fail(const std::string& event) {
    LogEvent(event.c_str());
    return false;
}

std::string GetBackupName(const char* name) {
    return std::string("backup_") + name;
}

bool DocumentExists(const std::string& name) {
    return CJovFile::Exists(CJovFile::GetFileWithDocPath(name).c_str());
}

bool CopyDocument(const std::string& source, const std::string& target) {
    return CJovFile::CopyFile(CJovFile::GetFileWithDocPath(source).c_str(),
                              CJovFile::GetFileWithDocPath(target).c_str());
}

// The first record's tag is 0 and follows the header, which is one word wide.
bool HasFirstTagAt(std::size_t offset) {
    return std::ranges::count(std::span(s_buffer).subspan(offset, sizeof(int)), 0) == sizeof(int);
}

// What the keychain remembers of these is the least that the player has, whatever the files say.
class CKeychainFloors {
public:
    // The keychain is loaded straight into the globals, so the old values are kept first to see
    // what changed. An unchanged one gives a floor of 0, which has no effect. With 1000 credits
    // before and 5000 after, the floor is 5000, and a file with 3000 ends up at 5000.
    CKeychainFloors() : m_credits(g_nCreditsAvailable), m_experience(g_nExperience), m_wands(g_nNumWandsOwned) {
        CSettings::LoadDataFromKeychain();
        m_credits = m_credits == g_nCreditsAvailable ? 0 : g_nCreditsAvailable;
        m_experience = m_experience == g_nExperience ? 0 : g_nExperience;
        m_wands = m_wands == g_nNumWandsOwned ? 0 : g_nNumWandsOwned;
    }

    void Apply() const {
        g_nCreditsAvailable = std::max(g_nCreditsAvailable, m_credits);
        g_nExperience = std::max(g_nExperience, m_experience);
        g_nNumWandsOwned = std::max(g_nNumWandsOwned, m_wands);
    }

private:
    std::uint64_t m_credits;
    std::uint64_t m_experience;
    int m_wands;
};

bool LoadFileOrBackup() {
    CSettings settings;
    if (settings.LoadBinary(kUserDataFile))
        return true;
    // Keeps a copy of the unreadable file, because LoadBackup is about to overwrite it.
    if (DocumentExists(kUserDataFile))
        CopyDocument(kUserDataFile, kErrorCopyFile);
    return settings.LoadBackup(kUserDataFile);
}

} // namespace

bool CSettings::SaveBinary(const char* name) {
    SaveDataToKeychain();
    InitDataBuffer();
    // Fails when the data outgrows the buffer, before the file on the disk is touched.
    if (!WriteUserData(*this))
        return false;

    switch (WriteSaveFile(name, std::span(s_buffer).first(m_used))) {
    case CJovFile::kNotOpened: return Fail(JovFormat("Error_SaveBinary_UnableToWriteFile_%s", name));
    case CJovFile::kHeaderNotWritten: return Fail("Error_SaveBinary_CRC_Size_Mismatch");
    case CJovFile::kBodyNotWritten: return Fail("Error_SaveBinary_Buffer_Size_Mismatch");
    case CJovFile::kReplaced: break;
    }
    return true;
}

bool CSettings::LoadBinary(const char* name) {
    m_numGames = 0;
    InitDataBuffer();

    const JovFileHandle file(std::fopen(CJovFile::GetFileWithDocPath(name).c_str(), "rb"));
    if (!file)
        return Fail("ErrorLoadBinary_OpeningFile");
    const std::size_t size = std::fread(s_buffer.data(), 1, s_buffer.size(), file.get());
    // A file of exactly kCapacity bytes fits; one byte more is refused. fgetc also answers EOF on
    // a read error, so ferror is asked next.
    if (std::fgetc(file.get()) != EOF)
        return Fail("ErrorLoadBinary_Size_Overflow");
    if (std::ferror(file.get()))
        return Fail("ErrorLoadBinary_Buffer_Size_Mismatch");
    if (!HasFirstTagAt(8) && !HasFirstTagAt(4))
        return Fail("ErrorLoadBinary_CRC_Issue");

    // Offset 8 goes first: with 8-byte words, offset 4 lies inside the checksum and may be zero
    // too. With 4-byte words, offset 8 holds the version number.
    CSaveReader reader({s_buffer.data(), size}, HasFirstTagAt(8) ? 8 : 4);
    if (!reader.ChecksumMatches())
        return Fail("ErrorLoadBinary_CRC_Invalid");
    const SUserDataResult result = ReadUserData(reader);
    m_numGames = result.numGames;
    return result.ok || Fail(JovFormat("ErrorLoadBinary_Tag_Invalid_%d_Last_Good_%d", result.tag, result.lastGoodTag));
}

bool CSettings::SaveBackup(const char* name) {
    return CopyDocument(name, GetBackupName(name));
}

bool CSettings::LoadBackup(const char* name) {
    const std::string backup = GetBackupName(name);
    if (!DocumentExists(backup))
        return false;
    // On a full disk the backup cannot take the file's place, but it still holds the player.
    return LoadBinary(CopyDocument(backup, name) ? name : backup.c_str());
}

void CSettings::InitDataBuffer() {
    s_buffer.fill(0);
    m_capacity = kCapacity;
    m_used = 0;
}

bool CSettings::AppendData(const void* bytes, std::size_t count) {
    // Before InitDataBuffer the capacity is 0, so nothing but an empty append succeeds.
    if (count > m_capacity - m_used)
        return false;
    std::memcpy(s_buffer.data() + m_used, bytes, count);
    m_used += static_cast<std::uint32_t>(count);
    return true;
}

bool CSettings::AppendTagData(int tag, const void* value, std::size_t count) {
    if (!AppendData(&tag, sizeof tag))
        return Fail(JovFormat("Error_AppendTagData_%d", tag));
    // If the value does not fit, its tag stays behind in the buffer, so the caller must give up
    // the whole save.
    return AppendData(value, count);
}

void LoadPlayer() {
    // Must come before the file is loaded, since it writes to the same globals.
    const CKeychainFloors floors;
    if (LoadFileOrBackup()) {
        floors.Apply();
        return;
    }
    JovDebugLogInfo("Unable to read ud.dat\n");
    LogEvent("ErrorSplash_LoadSettingsFailed");
    ResetGlobalData(true);
    // Comes after the reset, which would otherwise wipe out the floors, and before the save.
    floors.Apply();
    SavePlayer();
}
