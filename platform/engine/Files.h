// Where the engine finds files, and the list of those that it looked for in vain.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

namespace files {

// The host names both folders before launch. Relative names are looked up in the application's folder, the one
// that holds "assets/"; the writable one is the player's.
void setApplicationPath(std::string_view folder);
void setWritablePath(std::string_view folder);

// Both end in a slash.
const std::string& applicationPath();
const std::string& writablePath();

// An absolute name stays as it is.
std::string fullPath(std::string_view name);

// Whether there is a regular file of that name.
bool exists(std::string_view name);
std::optional<Bytes> read(std::string_view name);

// Notes that a picture, sheet, frame, font or sound could not be loaded.
void reportMissing(std::string_view name);

// Every name reported since launch, once each.
std::span<const std::string> missing();

} // namespace files

} // namespace engine
