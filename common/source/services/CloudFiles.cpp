// How the cloud client reads the status, update and support files, a package list and the time service's reply.
#include "services/AppceleratorWrapper.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "framework/core/JovDevice.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "platform/engine/Files.h"
#include "services/BannerAds.h"
#include "services/RewardedVideo.h"
#include "state/Globals.h"
#include "state/PresetSales.h"
#include "state/save/Settings.h"

namespace {

using CClient = CAppceleratorWrapper;
using Field = char[256]; // read with a width of 255

// ParseServerTime takes these seconds, 6 * 3600 = 21600, off the time it converts.
constexpr std::int64_t kTimeServiceLead = 6 * kSecondsPerHour;

// Answers the lines that are not empty, up to the first zero byte; a file that cannot be read
// gives none. One "\r\n" anywhere makes both characters count as breaks, otherwise a lone '\r'
// stays in its line.
std::vector<std::string> ReadLines(const char* path) {
    const engine::Bytes bytes = engine::files::read(path).value_or(engine::Bytes());
    const std::string text(bytes.begin(), std::ranges::find(bytes, 0));
    const char* breaks = text.find("\r\n") == std::string::npos ? "\n" : "\r\n";

    std::vector<std::string> lines;
    for (std::size_t start = text.find_first_not_of(breaks); start != std::string::npos;) {
        const std::size_t end = text.find_first_of(breaks, start);
        lines.push_back(text.substr(start, end - start));
        // After the last line `end` is npos, the search from there finds nothing, and the loop
        // stops.
        start = text.find_first_not_of(breaks, end);
    }
    return lines;
}

// What a line that begins with the prefix does; it is handed the rest of the line.
struct SLineRule {
    // Includes the comma where fields follow, so that `rest` begins at the first field.
    std::string_view prefix;
    void (*apply)(CClient& client, const char* rest);
};

// The first rule that fits wins and the others are not tried, so a longer prefix must stand before
// a shorter one that it begins with. Lines that fit no rule are ignored.
void ApplyRules(CClient& client, const std::string& line, std::span<const SLineRule> rules) {
    const auto rule = std::ranges::find_if(rules, [&](const SLineRule& each) { return line.starts_with(each.prefix); });
    if (rule != rules.end())
        rule->apply(client, line.c_str() + rule->prefix.size());
}

// Takes a leading number and ignores what follows it: "12abc" gives 12, "abc" gives nothing.
std::optional<int> ReadInt(const char* text) {
    int value = 0;
    return std::sscanf(text, "%d", &value) == 1 ? std::optional(value) : std::nullopt;
}

// The last field of a line. One that does not fit is no field: cut short, it would name something else.
bool ReadWord(const char* text, Field& word) {
    int length = 0;
    // The width stops at 255 characters, so a word of 256 leaves a character at text[255] that is
    // neither the end nor a space, and is refused. `length` is looked at only after a match.
    return std::sscanf(text, "%255s%n", word, &length) == 1 &&
           (text[length] == '\0' || std::isspace(static_cast<unsigned char>(text[length])));
}

// Compares the whole word up to a space or the end, so a line that says "none,x" is not "none".
bool FirstWordIs(const char* text, const char* name) {
    Field word;
    return ReadWord(text, word) && JovStrCaseCmp(word, name) == 0;
}

// Reads the fields before a line's last one, whose format ends in ",%n", and then that one.
template <typename... TFields>
bool ReadFields(const char* text, const char* format, Field& last, TFields*... fields) {
    // Stays 0 unless sscanf gets as far as the %n, past each earlier field and its comma. For
    // "7,a.png,news" it becomes 8, and the last field is read from "news". An empty field matches
    // nothing and fails the line. The fields may be partly written even then, so use them only
    // when the answer is true.
    int length = 0;
    std::sscanf(text, format, fields..., &length);
    return length > 0 && ReadWord(text + length, last);
}

void ReadSale(CClient&, const char* rest) {
    // A plain "sale" line, or a type that cannot be read, counts as 0 and ends up as a percentage
    // sale below.
    const int type = *rest == ',' ? ReadInt(rest + 1).value_or(0) : 0;
    g_eSaleType = type == kSale_Double || type == kSale_Triple ? static_cast<eSaleType>(type) : kSale_Percentage;
}

bool FetchNews(CClient& client, int id, const char* image, const char* folder, bool hasLink) {
    // Asked first, so that a refused image announces no news; Download has then cleared m_bSuccess
    // itself.
    if (!client.Download(image, kFileType_NewsImage, folder))
        return false;
    client.m_nNewsId = id;
    // One flag or the other, not both. A later news line replaces the id and the flags of an
    // earlier one.
    client.m_bHasNews = !hasLink;
    client.m_bHasNewsLink = hasLink;
    return true;
}

void ReadNews(CClient& client, const char* rest) {
    int id = 0;
    Field image, folder;
    // The folder ends the line and so is passed first, as the last field; "news,3,a.png,promo"
    // gives id 3, a.png and promo.
    if (ReadFields(rest, "%d,%255[^',],%n", folder, &id, image))
        FetchNews(client, id, image, folder, false);
}

void ReadLinkNews(CClient& client, const char* rest) {
    int id = 0;
    Field image, folder, link;
    // The link is kept only once the image's download has been accepted. Fields hold 255
    // characters at most, so it fits m_szNewsLink.
    if (ReadFields(rest, "%d,%255[^',],%255[^',],%n", link, &id, image, folder) &&
        FetchNews(client, id, image, folder, true))
        JovStrCopy(client.m_szNewsLink, link);
}

// Lines add up: one for AppLovin and one for Flurry turn both on. The flags are not reset between
// status files, so they hold until a "none" line.
void ReadBannerProviders(CClient&, const char* rest) {
    if (FirstWordIs(rest, "none"))
        g_bAppLovinBanners = g_bFlurryBanners = false;
    if (FirstWordIs(rest, "AppLovin") || FirstWordIs(rest, "All"))
        g_bAppLovinBanners = true;
    if (FirstWordIs(rest, "Flurry") || FirstWordIs(rest, "All"))
        g_bFlurryBanners = true;
}

void ReadLoyaltyBonus(CClient&, const char* rest) {
    constexpr std::uint64_t kMostCoins = 10000;
    int version = 0;
    std::uint64_t coins = 0;
    // The same line comes with each status file, so a version that is not newer than the stored
    // one leaves the bonus alone.
    if (std::sscanf(rest, "%d,%" SCNu64, &version, &coins) != 2 || version <= g_nLoyaltyCoinBonusVersion)
        return;
    g_nLoyaltyCoinBonusVersion = version;
    // Capped before it is multiplied, so a huge number cannot overflow: 50000 coins become 10000.
    g_nLoyaltyCoinBonus = std::min(coins, kMostCoins) * kHundredths;
}

void ReadVideoProviders(CClient&, const char* rest) {
    if (FirstWordIs(rest, "none"))
        DisableVideoProviders();
    else if (FirstWordIs(rest, "AppLovin"))
        AddVideoProvider(kVideoProvider_AppLovin);
    else if (FirstWordIs(rest, "All"))
        g_bIncentivizedAdProviders.fill(true);
}

void ReadDailyBonus(CClient&, const char* rest) {
    const long long coins = std::atoll(rest);
    // Out of range means the default, not the nearest limit: 300 gives 25 coins, as does text that
    // is no number.
    g_nDailyBonusCredits = (coins >= 5 && coins <= 250 ? coins : 25) * kHundredths;
}

void ReadExperienceBonus(CClient&, const char* rest) {
    const auto type = ReadInt(rest);
    // A refused type leaves the state that ParseStatusFile set before reading: no bonus and a
    // multiplier of 1.
    if (!type || *type < kSpecialXP_None || *type > kSpecialXP_Triple)
        return;
    g_eSpecialXPBonusType = static_cast<eSpecialXPBonusType>(*type);
    // One more than the type, so type 2 multiplies by 3.
    g_nSpecialXPMult = *type + 1;
    g_dwSpecialXPBonusTime = GetTimeInSeconds();
}

// "sale_duration," has to stand before "sale", which would otherwise catch it and start a
// percentage sale.
constexpr SLineRule kStatusRules[] = {
    {"online", [](CClient& client, const char*) { client.m_bOnline = true; }},
    {"sale_duration,", [](CClient&, const char* rest) { g_dwTimedSaleDuration = std::atoll(rest); }},
    {"sale", ReadSale},
    {"news,", ReadNews},
    {"link_news,", ReadLinkNews},
    {"banner_ads,", ReadBannerProviders},
    {"loyalty_coin_bonus,", ReadLoyaltyBonus},
    {"incentivized_ads,", ReadVideoProviders},
    {"daily_bonus_per_game,", ReadDailyBonus},
    {"xp_bonus,", ReadExperienceBonus},
    {"free_play_time,", [](CClient& client, const char*) { client.m_dwFreePlayTime = 0; }},
};

// A line for an OS version holds on that version and on later ones.
void ReadBuildForOS(const char* rest, int& major, int& minor, int& revision, int& build) {
    // Read into a local array first, so a line that is incomplete or meant for a newer OS leaves
    // the earlier result whole. The last line that holds wins: on OS 6.0.0, "5,0,0,10" sets build
    // 10 and a following "7,0,0,20" is passed over.
    int read[4] = {};
    if (std::sscanf(rest, "%d,%d,%d,%d", &read[0], &read[1], &read[2], &read[3]) != 4 ||
        JovCompareVersions(g_nOSMajor, g_nOSMinor, g_nOSRevision, read[0], read[1], read[2]) < 0)
        return;
    major = read[0];
    minor = read[1];
    revision = read[2];
    build = read[3];
}

// Writes the same m_nForcedBuild as a "software,forced," line; the later of the two in the file
// decides.
void ReadForcedOS(CClient& client, const char* rest) {
    ReadBuildForOS(rest, client.m_nForcedOSMajor, client.m_nForcedOSMinor, client.m_nForcedOSRevision,
                   client.m_nForcedBuild);
}

void ReadOptionalOS(CClient& client, const char* rest) {
    ReadBuildForOS(rest, client.m_nOptionalOSMajor, client.m_nOptionalOSMinor, client.m_nOptionalOSRevision,
                   client.m_nOptionalBuild);
}

// The member is a template argument, which makes each use a plain function that fits SLineRule.
// Text without a number keeps the old value.
template <int CClient::*result>
void ReadIntResult(CClient& client, const char* rest) {
    client.*result = ReadInt(rest).value_or(client.*result);
}

// Has no rule for "data," lines; ParseUpdateFile gives each line to FetchDataFile as well.
constexpr SLineRule kUpdateRules[] = {
    {"version,", ReadIntResult<&CClient::m_nUpdateVersion>},
    {"software,forced,", ReadIntResult<&CClient::m_nForcedBuild>},
    {"software,optional,", ReadIntResult<&CClient::m_nOptionalBuild>},
    {"os_forced,", ReadForcedOS},
    {"os_optional,", ReadOptionalOS},
};

// Fetches the file of a data line that is news to this app, and answers its data build.
std::optional<int> FetchDataFile(CClient& client, const std::string& line) {
    int build = 0;
    Field name, type, folder;
    // Download stands last because it starts a request. Nothing is fetched for an app older than
    // the forced build, and that build counts only if its line came before this one.
    if (!ReadFields(line.c_str(), "data,%d,%255[^',],%255[^',],%n", folder, &build, name, type) ||
        client.m_nAppBuild < client.m_nForcedBuild || client.m_nDataBuild >= build ||
        !client.Download(name, std::strcmp(type, "zip") == 0 ? kFileType_Zip : kFileType_Plain, folder))
        return std::nullopt;
    return build;
}

void ReadMessage(CClient& client, const char* rest) {
    std::string message;
    bool escaped = false;
    for (const char character : std::string_view(rest)) {
        if (escaped)
            message += character == 'n' ? '\n' : character;
        else if (character != '\\')
            message += character;
        // Set by a backslash that is not itself escaped, so two backslashes give one. "\n" is how
        // a message breaks its line, since ReadLines splits at real breaks.
        escaped = !escaped && character == '\\';
    }
    JovStrCopy(client.m_szSupportMessage, message);
}

// Fills the same field as "experience,", so the later of the two lines decides.
void ReadLevel(CClient& client, const char* rest) {
    if (const auto level = ReadInt(rest))
        client.m_nSupportExperience = GetExperienceForLevel(*level);
}

// The line says whether the thing is on; `onValue` is what the flag holds when it is.
void ReadSwitch(const char* rest, bool& flag, bool onValue) {
    // With onValue false the flag means "disabled": "keychain,0" compares false with false and
    // sets it, "keychain,1" clears it.
    if (const auto value = ReadInt(rest))
        flag = (*value != 0) == onValue;
}

void ClearInstall(CClient&, const char* rest) {
    Field code;
    sGameInfo* game = ReadWord(rest, code) ? FindGame(code) : nullptr;
    if (!game || game->builtIn)
        return;
    // The folder is named by the code in the game table, not by the text of the line.
    CJovFile::RemoveDir(GetGameDownloadFolder(game->code).c_str());
    game->installed = false;
}

// Some lines fill fields of the client for its caller to read; others, such as "purchase" and
// "clear_install,", act at once.
constexpr SLineRule kSupportRules[] = {
    {"credits,", [](CClient& client, const char* rest) { std::sscanf(rest, "%" SCNd64, &client.m_nSupportCredits); }},
    {"add_credits,",
     [](CClient& client, const char* rest) { std::sscanf(rest, "%" SCNd64, &client.m_nSupportAddCredits); }},
    {"boosters,", ReadIntResult<&CClient::m_nSupportWands>},
    {"add_boosters,", ReadIntResult<&CClient::m_nSupportAddWands>},
    {"experience,",
     [](CClient& client, const char* rest) { std::sscanf(rest, "%" SCNu64, &client.m_nSupportExperience); }},
    {"level,", ReadLevel},
    {"unlocks,", ReadIntResult<&CClient::m_nSupportUnlocks>},
    {"message,", ReadMessage},
    {"purchase", [](CClient&, const char*) { g_bMadePurchase = true; }},
    {"rewards,", [](CClient&, const char* rest) { ReadSwitch(rest, g_bRewardVideosEnabled, true); }},
    {"keychain,", [](CClient&, const char* rest) { ReadSwitch(rest, JovLib::g_bDisableKeychain, false); }},
    {"analytics,", [](CClient&, const char* rest) { ReadSwitch(rest, JovLib::g_bDisableAnalytics, false); }},
    {"clear_keychain", [](CClient&, const char*) { CSettings::ClearKeychain(); }},
    {"clear_install,", ClearInstall},
};

} // namespace

void CAppceleratorWrapper::ParseStatusFile(const char* path) {
    // These are set back here because a status file without such lines says that there is no news
    // and no bonus.
    m_nNewsId = 0;
    m_bHasNews = m_bHasNewsLink = m_bHasPreview = false;
    g_eSpecialXPBonusType = kSpecialXP_None;
    g_nSpecialXPMult = 1;

    for (const std::string& line : ReadLines(path))
        ApplyRules(*this, line, kStatusRules);

    // A sale line in the file goes before a preset sale, so this has to wait until all lines are
    // read.
    m_pPresetSale = g_eSaleType == kSale_None ? GetPresetSaleInfo() : nullptr;
    if (m_pPresetSale)
        g_eSaleType = m_pPresetSale->type;
    FinishFile(path);
    // Without news no image is on its way, and the chain is over.
    if (!m_bHasNews && !m_bHasNewsLink)
        m_bBusy = false;
}

void CAppceleratorWrapper::ParseUpdateFile(const char* path) {
    int newestData = m_nDataBuild;
    for (const std::string& line : ReadLines(path)) {
        // Goes first, so that a forced build is known to the data lines after it.
        ApplyRules(*this, line, kUpdateRules);
        newestData = std::max(newestData, FetchDataFile(*this, line).value_or(newestData));
    }
    // Raised after the loop, since FetchDataFile compares with it. From build 10, lines for 12 and
    // then 11 are both fetched, and the result is 12.
    m_nDataBuild = newestData;
    FinishFile(path);
}

void CAppceleratorWrapper::ParseSupportFile(const char* path) {
    // Download has cleared these already; a direct call starts from nothing too.
    ClearResults(kFileType_Support);
    for (const std::string& line : ReadLines(path))
        ApplyRules(*this, line, kSupportRules);
    // Has to follow the loop, whose lines may have changed global state.
    JovSaveGlobalData(kJovDataFileName);
    FinishFile(path);
}

void CAppceleratorWrapper::ParsePackageFile(const char* path) {
    bool namesAFile = false;
    for (const std::string& line : ReadLines(path)) {
        // A line is name, type and folder. In "a.zip,zip,games/x" the commas are at 5 and 9, and
        // the folder is all that follows the second, even if empty. Lines with fewer than two
        // commas are skipped.
        const std::size_t afterName = line.find(',');
        const std::size_t afterType = afterName == std::string::npos ? afterName : line.find(',', afterName + 1);
        if (afterType == std::string::npos)
            continue;
        const std::string type = line.substr(afterName + 1, afterType - afterName - 1);
        const eFileType kind = JovStrCaseCmp(type.c_str(), "zip") == 0 ? kFileType_Zip : kFileType_Plain;
        // The answer can be ignored, as a refused name or folder has already cleared m_bSuccess.
        Download(line.substr(0, afterName).c_str(), kind, line.c_str() + afterType + 1);
        namesAFile = true;
    }
    // A list that could not be read has no lines and fails here as well.
    if (!namesAFile)
        m_bSuccess = false;
    FinishFile(path);
}

void CAppceleratorWrapper::ParseServerTime(std::string_view reply) {
    JovStrCopy(m_szServerTimeText, reply);
    // Text that does not begin with '2' is not converted. It stays in m_szServerTimeText, while
    // the time and day keep their earlier values.
    const std::int64_t time = reply.starts_with('2') ? JovConvertServerTime(m_szServerTimeText) : kJovInvalidTime;
    if (time != kJovInvalidTime) {
        m_dwServerTime = static_cast<std::uint64_t>(time - kTimeServiceLead);
        // Whole days: 172800 seconds give day 2.
        m_dwServerDay = m_dwServerTime / kSecondsPerDay;
        CJovServerTime::getInstance()->setTime(m_dwServerTime, 0, 0);
    }
    // Counted for an unusable reply too, or the chain would not end.
    ++m_nFilesProcessed;
}
