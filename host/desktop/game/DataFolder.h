// The player's folder, which one copy of the game uses at a time.
#pragma once

#include <memory>
#include <string>

class CDataFolder {
public:
    // Makes the folder if need be and locks it. Null, with one line in `error`, when it cannot be had.
    static std::unique_ptr<CDataFolder> Claim(const std::string& path, std::string& error);

    explicit CDataFolder(int lockFile) : m_lockFile(lockFile) {}
    CDataFolder(const CDataFolder&) = delete;
    ~CDataFolder();

private:
    int m_lockFile;
};
