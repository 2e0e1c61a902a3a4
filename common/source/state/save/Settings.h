// The user data file, which holds the whole player, and the keychain's mirror of what is dearest in it.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr char kUserDataFile[] = "ud.dat";

// Made on the stack for one save or load. Names are those of files in the documents folder.
class CSettings {
public:
    static constexpr std::uint32_t kCapacity = 20240;

    virtual ~CSettings() = default;

    bool SaveBinary(const char* name);

    // A load that fails leaves in the globals what it had read so far.
    bool LoadBinary(const char* name);

    bool SaveBackup(const char* name);

    // Puts the backup in the file's place and loads it.
    bool LoadBackup(const char* name);

    // How many machines the last load met, known to this build or not.
    virtual int GetNumGames() { return m_numGames; }

    void InitDataBuffer();
    bool AppendData(const void* bytes, std::size_t count);
    bool AppendTagData(int tag, const void* value, std::size_t count);

    static void SaveDataToKeychain();
    static void LoadDataFromKeychain();
    static void LoadUnlockDataFromKeychain();
    static void ClearKeychain();

private:
    std::uint32_t m_used = 0;
    std::uint32_t m_capacity = 0;
    int m_numGames = 0;
};

// The player at launch: from the user data file, else from its backup, else new.
void LoadPlayer();
