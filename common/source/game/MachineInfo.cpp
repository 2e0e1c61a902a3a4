/*
 * Builds the file names of a machine's art and sounds from its description. Each name starts from
 * File(), which puts the lower-case code and an underscore before the rest, unless a sound series
 * or symbol names its own. The code must be set before File() is called, as a string cannot be
 * made from a null pointer.
 */
#include "game/MachineInfo.h"

#include <cctype>

namespace {

constexpr int kFirstOwnHelpPage = 3;

std::vector<std::string> SeriesFiles(const SSoundSeries& series, const std::string& usualStem) {
    const std::string stem = series.stem ? series.stem : usualStem;
    std::vector<std::string> files;
    // A count of 10 gives "_01" to "_09" and then "_10"; a count of zero gives an empty list.
    for (int number = 1; number <= series.count; ++number)
        files.push_back(stem + (number < 10 ? "_0" : "_") + std::to_string(number) + ".ogg");
    return files;
}

} // namespace

std::string SMachineInfo::File(const std::string& rest) const {
    std::string prefix = code;
    // The cast comes first because tolower is undefined for negative characters.
    for (char& letter : prefix)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return prefix + '_' + rest;
}

std::string SMachineInfo::BackgroundFile() const {
    return File("reels_background.") + backgroundType;
}

std::vector<std::string> SMachineInfo::SpinSoundFiles() const {
    return SeriesFiles(spinSounds, File("reel_spin"));
}

std::vector<std::string> SMachineInfo::RespinSoundFiles() const {
    return SeriesFiles(respinSounds, File("respin"));
}

std::vector<std::string> SMachineInfo::OwnHelpFiles() const {
    std::vector<std::string> files;
    files.reserve(help.ownPages);
    // Two pages give the numbers 3 and 4.
    for (int page = 0; page < help.ownPages; ++page)
        files.push_back(File("helpscreen_") + std::to_string(kFirstOwnHelpPage + page) + '.' + help.pageType);
    return files;
}

std::array<std::string, 5> SMachineInfo::WildReelSheetFiles() const {
    const std::string stem = File("wild_reel_");
    return {stem + "loop.plist", stem + wildReel.top + "_intro.plist", stem + wildReel.top + "_loop.plist",
            stem + wildReel.bottom + "_intro.plist", stem + wildReel.bottom + "_loop.plist"};
}

std::array<std::string, 2> SMachineInfo::WildPickSoundFiles() const {
    return {File("wild_reel_pick_top.ogg"), File("wild_reel_pick_bottom.ogg")};
}

std::string SymbolSoundFile(const sSymbolInfo& symbol) {
    // A sound named outright is used even when the symbol has no art.
    if (symbol.sound)
        return symbol.sound;
    if (!symbol.art)
        return {};
    const std::string art = symbol.art;
    // "bell.png" gives "bell.ogg", and a name without a dot is kept whole.
    return art.substr(0, art.rfind('.')) + ".ogg";
}
