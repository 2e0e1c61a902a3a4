// The mirror of the player in the keychain, which outlives an installation on platforms that have one.
#include "state/save/Settings.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/bridges/JovKeychain.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "state/Globals.h"

namespace {

constexpr char kCreditsKey[] = "Credits";
constexpr char kWandsKey[] = "Boosters";
constexpr char kLevelKey[] = "RealLevel";
constexpr char kExperienceKey[] = "Level"; // of older builds; never written
constexpr char kUnlockedKey[] = "Unlocked";

// Room for 170 codes of 3 characters and the terminator, 511 bytes in all.
constexpr std::size_t kValueSize = 512;
constexpr std::size_t kCodeWidth = 3; // shorter codes are padded with a blank

class CMirror : public CJovKeychain {
public:
    CMirror() { SetServiceName(kPackageId); }

    // Answers nullopt for a missing entry, so that callers can leave their global alone.
    std::optional<std::string> Read(const char* key) {
        char value[kValueSize] = "";
        return ReadKeyPairString(key, value) ? std::optional<std::string>(value) : std::nullopt;
    }

    template <typename TNumber>
    void WriteNumber(const char* key, TNumber value) {
        // to_chars adds no terminator; the zeros and the character held back at the end provide
        // it.
        char digits[kJovValueTextSize] = "";
        std::to_chars(digits, std::end(digits) - 1, value);
        WriteKeyPairString(key, digits);
    }
};

std::array<char, kValueSize> ListUnlockedGames() {
    std::array<char, kValueSize> codes{};
    char* end = codes.data();
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (const sGameInfo& game : GetLobbyGames(lobby)) {
            // The format pads and cuts to three characters, so AB is stored with one blank and end
            // moves on by 3. Each terminator is overwritten by the next code.
            if (!game.locked)
                end += std::snprintf(end, kCodeWidth + 1, "%-3.3s", game.code);
        }
    }
    return codes;
}

} // namespace

void CSettings::SaveDataToKeychain() {
    if (JovLib::g_bDisableKeychain)
        return;
    CMirror mirror;
    mirror.WriteNumber(kCreditsKey, g_nCreditsAvailable);
    mirror.WriteNumber(kWandsKey, g_nNumWandsOwned);
    // Stores the level and not the experience, so a load restores the start of the level and not
    // the progress within it.
    mirror.WriteNumber(kLevelKey, GetLevel());
    mirror.WriteKeyPairString(kUnlockedKey, ListUnlockedGames().data());
}

void CSettings::LoadDataFromKeychain() {
    if (JovLib::g_bDisableKeychain)
        return;
    CMirror mirror;
    // Entries that are missing leave their globals as they were, which CKeychainFloors relies on
    // to see what was remembered.
    if (const auto credits = mirror.Read(kCreditsKey))
        g_nCreditsAvailable = std::strtoull(credits->c_str(), nullptr, 10);
    if (const auto wands = mirror.Read(kWandsKey))
        g_nNumWandsOwned = std::atoi(wands->c_str());
    // The older experience entry counts only when there is no level entry at all.
    if (const auto text = mirror.Read(kLevelKey)) {
        // Goes one point past what GetExperienceForLevel gives, then converts to hundredths. Text
        // that is no number gives level 0 and changes nothing.
        if (const int level = std::atoi(text->c_str()); level > 0)
            g_nExperience = (GetExperienceForLevel(level) + 1) * kHundredths;
    } else if (const auto experience = mirror.Read(kExperienceKey)) {
        g_nExperience = std::strtoull(experience->c_str(), nullptr, 10);
    }
    LoadUnlockDataFromKeychain();
    g_bOneTimeUnlockOneMachine = false;
}

void CSettings::LoadUnlockDataFromKeychain() {
    if (JovLib::g_bDisableKeychain)
        return;
    // A missing entry becomes an empty list, and the loop does not run.
    const std::string codes = CMirror().Read(kUnlockedKey).value_or("");
    // Cuts the list into pieces of three: AB, a blank and CDE give AB and CDE. Codes that FindGame
    // does not know are passed over, and games that are not listed keep their lock state.
    for (std::size_t start = 0; start < codes.size(); start += kCodeWidth) {
        std::string code = codes.substr(start, kCodeWidth);
        if (code.ends_with(' '))
            code.pop_back();
        if (sGameInfo* game = FindGame(code.c_str()))
            game->locked = game->lockShown = false;
    }
}

void CSettings::ClearKeychain() {
    if (JovLib::g_bDisableKeychain)
        return;
    CMirror mirror;
    // The old experience entry goes too, or the next load would fall back on it once the level is
    // gone.
    for (const char* key : {kCreditsKey, kWandsKey, kLevelKey, kExperienceKey, kUnlockedKey})
        mirror.DeleteKeyPair(key);
}
