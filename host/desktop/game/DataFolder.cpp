#include "host/desktop/game/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

std::unique_ptr<CDataFolder> CDataFolder::Claim(const std::string& path, std::string& error) {
    std::error_code ignored; // opening the lock file tells
    std::filesystem::create_directories(path, ignored);

    // No download may write a name that begins with a dot. The system lets go of the lock however the process ends.
    const int lockFile = open((path + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) {
        error = "cannot write to " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    auto folder = std::make_unique<CDataFolder>(lockFile);
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        error = "another copy of the game is using " + path;
        return nullptr;
    }
    return folder;
}

CDataFolder::~CDataFolder() {
    close(m_lockFile);
}
