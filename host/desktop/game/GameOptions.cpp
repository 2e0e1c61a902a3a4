/*
 * Works out the default folders from the build and the environment, and makes the option table for
 * SGameOptions. The table's callbacks write straight into the record as ReadCommandLine calls
 * them. A callback may already have stored a value that it then refuses, so the record is not to
 * be used after a refusal.
 */
#include "host/desktop/game/GameOptions.h"

#include "platform/engine/Image.h"

#include <cstdlib>

namespace {

constexpr int kSmallestSide = 160;

auto TakeFolder(std::string& folder) {
    return [&folder](std::string_view value) {
        folder = value;
        return !folder.empty();
    };
}

bool TakeSide(std::string_view text, int& side) {
    // Text that is not a number becomes 0, which is below the smallest side and so refused.
    side = ParseNumber<int>(text).value_or(0);
    return side >= kSmallestSide && side <= engine::Image::kMaxSide;
}

} // namespace

std::string DefaultBakedFolder() {
    return ZENDARA_BAKED_DIR;
}

std::string DefaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over, and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/zendara";
    const char* home = std::getenv("HOME");
    return home && home[0] ? std::string(home) + "/.local/share/zendara" : "";
}

std::vector<SOption> SGameOptions::Table() {
    const auto takeSize = [this](std::string_view value) {
        // `1280x720` splits at index 4 into 1280 and 720. In `1280x720x2` the second part is
        // `720x2`, which ParseNumber refuses.
        const size_t cross = value.find('x');
        return cross != std::string_view::npos && TakeSide(value.substr(0, cross), width) &&
               TakeSide(value.substr(cross + 1), height);
    };
    const auto takeCloud = [this](std::string_view value) {
        // Closing slashes go, since paths are appended to the address. For a value of slashes
        // alone the search gives npos, and npos + 1 is 0, so the address is empty and refused.
        cloudUrl = value.substr(0, value.find_last_not_of('/') + 1);
        return cloudUrl.starts_with("http://") || cloudUrl.starts_with("https://");
    };
    return {
        {"--data", "DIR", "keep saves and downloaded machines in DIR", TakeFolder(dataFolder)},
        {"--size", "WxH", "the size of the screen; 1024x768 unless given", takeSize},
        {"--cloud", "URL", "use this cloud and time service in place of the built-in one", takeCloud},
        Switch("--offline", "play without any network", offline),
        {"--baked", "DIR", "take the art and sound from DIR", TakeFolder(bakedFolder)},
    };
}
