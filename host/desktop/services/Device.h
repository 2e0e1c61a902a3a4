// What the desktop says when it is asked about the device and its folders.
#pragma once

#include <cstdint>
#include <string>

namespace device {

// The kernel's release, such as "6.1.0".
std::string OsVersion();
// From the locale's name: "GB" for en_GB.UTF-8, and "US" when it names no country.
std::string CountryCode();
// A random one, in the usual form with dashes.
std::string NewGuid();
int64_t AvailableMemory();

bool PathExists(const std::string& path);
// Only a folder inside the download folder is removed. One that is not there counts as removed.
bool RemoveDownloadedFolder(const std::string& path);

} // namespace device
