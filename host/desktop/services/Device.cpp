/*
 * Answers questions about the machine from the kernel, the environment and the C library, and
 * guards the one call here that destroys something, the removal of a folder. The functions keep no
 * state and do not call one another.
 */
#include "host/desktop/services/Device.h"

#include "framework/core/JovFile.h"
#include "framework/core/JovString.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/utsname.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace device {

std::string OsVersion() {
    utsname system{};
    uname(&system);
    const std::string release = system.release;
    // Cuts at the first character that is neither a digit nor a dot: "6.1.0-18-amd64" gives
    // "6.1.0".
    return release.substr(0, release.find_first_not_of("0123456789."));
}

std::string CountryCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        char country[3] = "";
        // "C" and "en" do not match, so the next variable is tried. The third byte holds the
        // terminator.
        if (locale && std::sscanf(locale, "%*[a-z]_%2[A-Z]", country) == 1)
            return country;
    }
    return "US";
}

std::string NewGuid() {
    std::random_device source;
    // The fixed 4 marks a random GUID, and 8, 9, a or b in place of y marks its variant.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x')
            digit = to_hex(static_cast<char>(source()));
        else if (digit == 'y')
            digit = "89ab"[source() % 4];
    }
    return guid;
}

int64_t AvailableMemory() {
    return int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

bool PathExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool RemoveDownloadedFolder(const std::string& path) {
    std::error_code error;
    // The download folder itself comes out as ".", which is refused below so that it is not
    // removed whole.
    const fs::path inside = fs::relative(path, CJovFile::GetDownloadContentPath(), error);
    if (error || inside.empty() || inside == "." || !CJovFile::GetSafeDownloadPath(inside.native()))
        return false;
    fs::remove_all(path, error);
    return !error;
}

} // namespace device
