/*
 * Defines the records of the user data file, a tag and then a value, and both writes and reads
 * them. The table kFields drives both directions: WriteUserData walks it in order and repeats its
 * middle run for each game, while ReadUserData takes the records as they come and finds their kind
 * through kFieldOfTag. A kind is a small struct with Write and Read, called through std::visit.
 * SSave and SLoad carry what records share, such as the game that the following records belong to.
 * Once the last record is read, timers and counters are adjusted.
 */
#include "state/save/UserDataTags.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <string>
#include <variant>

#include "framework/core/JovFile.h"
#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "state/Globals.h"
#include "state/PurchaseLog.h"
#include "state/save/SaveReader.h"
#include "state/save/Settings.h"

static_assert(std::endian::native == std::endian::little, "values are written as they lie in memory");

namespace {

// Written in record 0. A load keeps the file's own number in SLoad::version and compares that with
// the versions below.
constexpr int kDataVersion = 46;
constexpr int kFirstVersionWithUsableTimes = 11;
constexpr int kFirstVersionWithSelfPromoTime = 25;
constexpr int kFirstVersionWithUsablePools = 34;
constexpr int kFirstVersionWithoutSmallBets = 43;
constexpr int kSmallBetsDropped = 3;
constexpr int kFewestLines = 5;

constexpr std::uint64_t kEndMarker = 0x5A454E4441524121;
constexpr std::size_t kMaxTextSize = 64; // with the terminator

// Lives for one WriteUserData. The game and card are null until WriteGames sets them, so the kinds
// that use them may be written only from there.
struct SSave {
    CSettings& file;
    const sGameInfo* game = nullptr;
    const sScoreCardEntry* card = nullptr;

    // The deduced type decides how many bytes follow the tag: 1 for a bool, 4 for an int, 8 for a
    // std::uint64_t. Changing the type of a saved variable therefore changes the file format, and
    // the Read of its kind must still match.
    template <typename TValue>
    bool Record(int tag, TValue value) {
        return file.AppendTagData(tag, &value, sizeof value);
    }

    // Adds another value to the record just begun, without a tag of its own.
    template <typename TValue>
    bool More(TValue value) {
        return file.AppendData(&value, sizeof value);
    }

    bool TextRecord(int tag, const char* text) {
        // The length counts the terminator: abc is stored as 4 and then 4 bytes.
        const std::size_t size = std::strlen(text) + 1;
        return Record(tag, static_cast<int>(size)) && file.AppendData(text, size);
    }
};

// Lives for one ReadUserData. It points into itself, so a copy would still write to the members of
// the first object.
struct SLoad {
    CSaveReader& in;
    int version = 0;
    int numGames = 0;
    int numPurchases = 0;
    bool pagesAnnounced = false;
    int numPages = 0;

    // The records of a machine that this build does not know land here.
    sGameInfo unknownGame;
    sScoreCardEntry unknownCard;
    // Set from the start, so that a game record ahead of the first game code has somewhere to go.
    sGameInfo* game = &unknownGame;
    sScoreCardEntry* card = &unknownCard;

    // Leaves the target alone when the value was cut short.
    template <typename TValue>
    void Store(TValue& target, TValue value) {
        // The value is an argument, so it has been read by now and a failure of that very read is
        // seen here.
        if (!in.Failed())
            target = value;
    }

    std::string Text() {
        const auto bytes = in.Block();
        // Stops at the first zero byte, or takes the whole block if it has none. A block of 64
        // bytes passes only with a zero in it, so the text and its terminator fit in kMaxTextSize.
        // The text comes back even after a failure; callers that keep it must ask Failed.
        std::string text(bytes.begin(), std::ranges::find(bytes, 0));
        in.Require(bytes.size() <= kMaxTextSize && text.size() < kMaxTextSize);
        return text;
    }
};

// What a record holds. Each kind knows how to write and how to read itself.

struct SInt {
    int* value;
    bool Write(SSave& save, int tag) const { return save.Record(tag, *value); }
    void Read(SLoad& load) const { load.Store(*value, load.in.Int()); }
};

struct SFlag {
    bool* value;
    bool Write(SSave& save, int tag) const { return save.Record(tag, *value); }
    void Read(SLoad& load) const { load.Store(*value, load.in.Bool()); }
};

// For times and counts. Written with 8 bytes, but read with the word size of the file, which may
// be 4.
struct SWord {
    std::uint64_t* value;
    bool Write(SSave& save, int tag) const { return save.Record(tag, *value); }
    void Read(SLoad& load) const { load.Store(*value, load.in.Word()); }
};

// For credits and the like. It is written just as SWord is, but from version 13 on it is read with
// 8 bytes whatever the word size. Exchanging the two kinds would therefore misread files with
// 4-byte words.
struct SAmount {
    std::uint64_t* value;
    bool Write(SSave& save, int tag) const { return save.Record(tag, *value); }
    void Read(SLoad& load) const { load.Store(*value, load.in.Amount(load.version)); }
};

// Names a member and no object: the game is the one that SSave or SLoad points to when the
// record's turn comes.
struct SGameFlag {
    bool sGameInfo::*member;
    bool Write(SSave& save, int tag) const { return save.Record(tag, save.game->*member); }
    // Wraps the member of the current game in an SFlag, so the rule for a cut-off value stays in
    // one place.
    void Read(SLoad& load) const { SFlag{&(load.game->*member)}.Read(load); }
};

struct SGameWord {
    std::uint64_t sGameInfo::*member;
    bool Write(SSave& save, int tag) const { return save.Record(tag, save.game->*member); }
    void Read(SLoad& load) const { SWord{&(load.game->*member)}.Read(load); }
};

// TKind, either SWord or SAmount, matters for reading only; both are written with 8 bytes.
template <typename TKind>
struct SCard {
    std::uint64_t sScoreCardEntry::*member;
    bool Write(SSave& save, int tag) const { return save.Record(tag, save.card->*member); }
    void Read(SLoad& load) const { TKind{&(load.card->*member)}.Read(load); }
};

// A record with rules of its own.
struct SRules {
    // Function pointers with the names of the other kinds' methods, so that std::visit can call
    // them the same way. The lambdas below must capture nothing to convert to them.
    bool (*Write)(SSave& save, int tag);
    void (*Read)(SLoad& load);
};

// Has to be the first record, because how later ones are read depends on load.version, which is 0
// until then.
constexpr SRules kVersion = {
    [](SSave& save, int tag) { return save.Record(tag, kDataVersion); },
    [](SLoad& load) { load.version = load.in.Int(); },
};

// Raises a smaller count to 5, so a stored 1 becomes 5. A failed read would become 5 as well, but
// Store then drops it.
constexpr SRules kLines = {
    [](SSave& save, int tag) { return save.Record(tag, g_nNumLines); },
    [](SLoad& load) { load.Store(g_nNumLines, std::max(load.in.Int(), kFewestLines)); },
};

// Guards the arrays with one entry per bet: an index out of range fails the whole load.
bool RequireDenomIndex(SLoad& load, int index) {
    return load.in.Require(index >= 0 && index < kNumDenoms);
}

constexpr SRules kDenomIndex = {
    [](SSave& save, int tag) { return save.Record(tag, g_nDenomIndex); },
    [](SLoad& load) {
        int index = load.in.Int();
        // Up to version 42 the list began with three bets that are gone, so index 5 becomes 2 and
        // index 3 becomes 0. Indexes 0 to 2 stay and now mean the lowest bets that are left.
        if (load.version < kFirstVersionWithoutSmallBets && index >= kSmallBetsDropped)
            index -= kSmallBetsDropped;
        if (RequireDenomIndex(load, index))
            g_nDenomIndex = index;
    },
};

// No longer written, but a file that has this record still needs its 4 bytes stepped over to reach
// the next tag.
constexpr SRules kRetiredInt = {
    [](SSave&, int) { return true; },
    [](SLoad& load) { load.in.Int(); },
};

// Keeps its place in the file: false goes out, and whatever comes in is dropped.
constexpr SRules kReservedFlag = {
    [](SSave& save, int tag) { return save.Record(tag, false); },
    [](SLoad& load) { load.in.Bool(); },
};

constexpr SRules kWandType = {
    [](SSave& save, int tag) { return save.Record(tag, g_eActiveBoosterType); },
    [](SLoad& load) {
        const int type = load.in.Int();
        // Checked before the cast, so the global gets no value outside the range from
        // kBooster_None to kBooster_FreeSpins.
        if (load.in.Require(type >= kBooster_None && type <= kBooster_FreeSpins))
            g_eActiveBoosterType = static_cast<eBoosterType>(type);
    },
};

// Opens the group of one game: the records after it go to the game and card chosen here, until the
// next code. It must therefore be written before the other records of its game.
constexpr SRules kGameCode = {
    [](SSave& save, int tag) { return save.TextRecord(tag, save.game->code); },
    [](SLoad& load) {
        // Counts games that this build does not know as well, so the number can exceed that of the
        // games in the lobbies.
        ++load.numGames;
        int lobby = 0;
        const int row = GetGameIndexByName(load.Text().c_str(), &lobby);
        load.game = row == kNoGame ? &load.unknownGame : GetGameInfo(lobby) + row;
        load.card = row == kNoGame ? &load.unknownCard : &g_sScoreCardStats.cards[row];
    },
};

// Writes one record per bet, all with the same tag: the tag, the index, the value. The array is a
// template argument, so each use is a plain function that fits SRules::Write.
template <auto& values>
bool WriteByDenom(SSave& save, int tag) {
    for (int index = 0; index < kNumDenoms; ++index) {
        if (!save.Record(tag, index) || !save.More(values[index]))
            return false;
    }
    return true;
}

constexpr SRules kBigWinCounts = {
    WriteByDenom<g_nBigWinCount>,
    [](SLoad& load) {
        const int index = load.in.Int();
        // Both values are read before the index is judged, which leaves the reader at the end of
        // the record.
        const int count = load.in.Int();
        if (RequireDenomIndex(load, index))
            g_nBigWinCount[index] = count;
    },
};

constexpr SRules kBigWinPools = {
    WriteByDenom<g_nBigWins>,
    [](SLoad& load) {
        const int index = load.in.Int();
        const std::uint64_t pool = load.in.Amount(load.version);
        // The index is checked in files of any version; pools from before version 34 are then read
        // but not kept.
        if (RequireDenomIndex(load, index) && load.version >= kFirstVersionWithUsablePools)
            g_nBigWins[index] = pool;
    },
};

constexpr SRules kTrackingId = {
    [](SSave& save, int tag) { return save.TextRecord(tag, g_szSupportGUID); },
    [](SLoad& load) {
        const std::string id = load.Text();
        // Text also returns what it found too long, so the id is copied only if the reader is
        // still good.
        if (!load.in.Failed())
            JovStrCopy(g_szSupportGUID, id);
    },
};

// Whatever was saved, the count starts afresh at every load.
constexpr SRules kNewUserDays = {
    [](SSave& save, int tag) { return save.Record(tag, g_dwNewUserDayCount); },
    [](SLoad& load) {
        // Read to step over it and reach the next tag.
        load.in.Word();
        g_dwNewUserDayCount = kFirstNewUserDayCount;
    },
};

constexpr SRules kPurchases = {
    [](SSave& save, int tag) {
        // One record per used entry; those with an empty suffix leave no trace. As a load fills
        // the log from the front, gaps between entries close up.
        return std::ranges::all_of(g_sPurchaseLogInfo, [&](const sPurchaseLogEntry& entry) {
            return entry.suffix.empty() ||
                   (save.TextRecord(tag, entry.suffix.c_str()) && save.More(entry.count) && save.More(entry.day));
        });
    },
    [](SLoad& load) {
        // The braces fix the order of the three reads, which must be that of writing.
        const sPurchaseLogEntry entry = {.suffix = load.Text(), .count = load.in.Int(), .day = load.in.Word()};
        // One purchase more than the log can hold fails the load. A cut-off record fails here too,
        // so it is not stored.
        if (load.in.Require(load.numPurchases < kMaxPurchaseLogEntries))
            g_sPurchaseLogInfo[load.numPurchases++] = entry;
    },
};

constexpr SRules kOfferwallTotal = {
    [](SSave& save, int tag) { return save.Record(tag, g_nOfferwallRewardTotal); },
    [](SLoad& load) { load.Store(g_nOfferwallRewardTotal, load.in.SignedWord()); },
};

constexpr SRules kPageCount = {
    [](SSave& save, int tag) { return save.Record(tag, kNumLobbies); },
    [](SLoad& load) {
        const int count = load.in.Int();
        // A count outside 1 to kNumLobbies does not fail the load; it just means that the page
        // records are ignored.
        load.pagesAnnounced = load.pagesAnnounced || (count >= 1 && count <= kNumLobbies);
    },
};

constexpr SRules kPages = {
    [](SSave& save, int tag) {
        return std::ranges::all_of(g_nCurrentPages, [&](int page) { return save.Record(tag, page); });
    },
    [](SLoad& load) {
        const int page = load.in.Int();
        if (!load.pagesAnnounced || load.numPages == kNumLobbies || page < 0)
            return;
        // A page record does not name its lobby: the first belongs to lobby 0, the next to lobby
        // 1. Their order in the file therefore matters.
        const int lobby = load.numPages++;
        // Lobbies may have fewer pages now than when the file was saved: with 4 pages left, a
        // stored 9 becomes 3.
        load.Store(g_nCurrentPages[lobby], std::min(page, GetMaxMenuPages(lobby) - 1));
    },
};

constexpr SRules kEnd = {
    [](SSave& save, int tag) { return save.Record(tag, kEndMarker); },
    [](SLoad& load) {
        const bool narrow = CJovFile::g_nSizeOfLong == 4;
        // A file with 4-byte words holds just the lower half of the marker, so that half is
        // compared. The marker does not stop the reading; ReadUserData goes on until the bytes run
        // out.
        load.in.Require(load.in.Word() == (narrow ? static_cast<std::uint32_t>(kEndMarker) : kEndMarker));
    },
};

// The kForEachGame fields must stand together in kFields, since WriteUserData looks for a single
// run of them.
enum eRepeat { kOnce, kForEachGame };

// A new kind must be added to this variant and needs a Write and a Read like those of the others.
struct SField {
    int tag;
    std::variant<SInt, SFlag, SWord, SAmount, SGameFlag, SGameWord, SCard<SWord>, SCard<SAmount>, SRules> value;
    eRepeat repeat = kOnce;
};

// In the order of writing. A tag keeps its meaning for ever.
constexpr SField kFields[] = {
    {kDataTag_Version, kVersion},
    {1, SInt{&g_nVolumeSfx}},
    {2, SFlag{&g_bMute}},
    {3, SAmount{&g_nCreditsAvailable}},
    {4, SAmount{&g_nCreditsPerLine}},
    {5, kLines},
    {6, kDenomIndex},
    {7, SAmount{&g_nBonusCredits}},
    {8, SWord{&g_dwBonusCreditTime}},
    {9, kRetiredInt},
    {10, SAmount{&g_nExperience}},
    {11, kWandType},
    {12, SInt{&g_nActiveWandSpinsLeft}},
    {13, SInt{&g_nNumWandsOwned}},
    {14, SFlag{&g_bTapToSpin}},
    {15, SWord{&g_dwRatePopupTime}},
    {16, SWord{&g_dwSharePopupTime}},
    {17, SWord{&g_dwStorePopupTime}},
    {18, SWord{&g_dwCheckForUpdateTime}},
    {19, SWord{&g_dwStoreSalePopupTime}},
    {20, SFlag{&g_bDisplayHelpPopups[0]}},
    {21, SFlag{&g_bDisplayHelpPopups[2]}},
    {22, SFlag{&g_bDisplayHelpPopups[3]}},
    {23, SFlag{&g_bDisplayHelpPopups[4]}},
    {24, SInt{&g_nDataBuildNum}},
    {kDataTag_GameCode, kGameCode, kForEachGame},
    {26, SGameFlag{&sGameInfo::locked}, kForEachGame},
    {27, SGameFlag{&sGameInfo::lockShown}, kForEachGame},
    {28, SGameFlag{&sGameInfo::installed}, kForEachGame},
    {38, SGameFlag{&sGameInfo::downForMaintenance}, kForEachGame},
    {29, SCard<SWord>{&sScoreCardEntry::spins}, kForEachGame},
    {30, SCard<SWord>{&sScoreCardEntry::freeSpinsWon}, kForEachGame},
    {31, SCard<SAmount>{&sScoreCardEntry::bonusGames}, kForEachGame},
    {32, SCard<SAmount>{&sScoreCardEntry::biggestWin}, kForEachGame},
    {33, SCard<SAmount>{&sScoreCardEntry::totalWon}, kForEachGame},
    {40, SGameFlag{&sGameInfo::preview}, kForEachGame},
    {55, SGameWord{&sGameInfo::lastPlayTime}, kForEachGame},
    {58, SGameFlag{&sGameInfo::needsRemoval}, kForEachGame},
    {68, SGameWord{&sGameInfo::downloadDay}, kForEachGame},
    {34, SAmount{&g_nSummaryFreespinTotal}},
    {35, SInt{&g_nSummaryFreespinCount}},
    {36, SAmount{&g_nSummaryWandWinTotal}},
    {37, SAmount{&g_nSummaryWandExpTotal}},
    {39, SInt{&g_nLastNewsNum}},
    {41, SFlag{&g_bReachedMaxLevel}},
    {43, SFlag{&g_bAllowNotifications}},
    {44, SFlag{&g_bMadePurchase}},
    {45, SInt{&g_nNumMachinesToUnlock}},
    {46, SFlag{&g_bOneTimeUnlockOneMachine}},
    {47, SWord{&g_dwDailySpinTime}},
    {48, SInt{&g_nDailySpinCount}},
    {49, SInt{&g_nNumBonusUnlocks}},
    {50, kReservedFlag},
    {51, SInt{&g_nReservedValues[0]}},
    {52, SInt{&g_nReservedValues[1]}},
    {53, SInt{&g_nReservedValues[2]}},
    {54, SInt{&g_nLoyaltyCoinBonusVersion}},
    {56, SAmount{&g_nLoyaltyCoinBonus}},
    {57, SFlag{&g_bNeedCleanUp}},
    {59, SFlag{&g_bEnableDoubleUp}},
    {60, SWord{&g_dwTimedSaleDuration}},
    {61, SWord{&g_dwTimedSaleTimer}},
    {62, SWord{&g_dwTimedSaleDay}},
    {63, SInt{&g_nNoWinCount}},
    {64, kBigWinCounts},
    {65, kBigWinPools},
    {66, SWord{&g_dwDailyBonusDay}},
    {67, SWord{&g_dwSelfPromoPopupTime}},
    {69, kTrackingId},
    {70, SFlag{&g_bEnablePokerHints}},
    {71, SFlag{&g_bEnableSpaceSaver}},
    {72, SFlag{&g_bDisplayHelpPopups[1]}},
    {73, SWord{&g_dwFreeCoinDay}},
    {74, SInt{&g_nFreeCoinCount}},
    {75, SWord{&g_dwCurrentDay}},
    {76, kNewUserDays},
    {77, SWord{&g_dwLastPurchaseDayCount}},
    {78, SWord{&g_dwLastConsecutiveDay}},
    {79, SInt{&g_nNumConsecutiveDays}},
    {80, kPurchases},
    {81, SInt{&g_nIncentivizedAdRewardTotal}},
    {82, SWord{&g_dwLastRewardTime}},
    {83, SInt{&g_nOfferwallRewardEarned}},
    {84, kOfferwallTotal},
    {85, SFlag{&g_bEnableFeatures}},
    {86, SFlag{&g_bGiveFirst5OfAKind}},
    {87, kPageCount},
    {88, kPages},
    {89, SWord{&g_dwFreePlayTimeStart}},
    {90, SWord{&g_dwFreePlayTimeRemaining}},
    {91, SInt{&g_nLevelXPSwitch}},
    {92, SWord{&g_dwLastDailySpinTime}},
    {kDataTag_EndMarker, kEnd},
};

// Built at compile time, so a tag beyond kDataTag_Last does not compile.
constexpr auto kFieldOfTag = [] {
    std::array<const SField*, kDataTag_Last + 1> fields{};
    for (const SField& field : kFields)
        fields[field.tag] = &field;
    return fields;
}();
// There are as many fields as slots and no slot is empty, so no tag is used twice: a duplicate
// would leave another slot null.
static_assert(std::size(kFields) == kFieldOfTag.size() && std::ranges::count(kFieldOfTag, nullptr) == 0,
              "every tag has one field");

bool WriteFields(SSave& save, std::span<const SField> fields) {
    // Stops at the first record that does not fit, which ends the save.
    return std::ranges::all_of(fields, [&](const SField& field) {
        return std::visit([&](const auto& value) { return value.Write(save, field.tag); }, field.value);
    });
}

bool WriteGames(SSave& save, std::span<const SField> fields) {
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (int row = 0; row < GetMaxGameEntries(lobby); ++row) {
            // Both pointers must be set before WriteFields, because the game and card kinds read
            // through them.
            save.game = GetGameInfo(lobby) + row;
            save.card = &g_sScoreCardStats.cards[row];
            if (!WriteFields(save, fields))
                return false;
        }
    }
    return true;
}

// A time of 0 was never set and starts now, as does one from a version whose times cannot be used.
// A version 10 file gets all of these restarted except a sale timer already set; a version 20 file
// with no zero times gets only the self-promotion time restarted.
void StartUnsetTimers(int version) {
    const std::uint64_t now = GetTimeInSeconds();
    const auto start = [now](std::uint64_t& time, bool outdated) {
        if (time == 0 || outdated)
            time = now;
    };
    for (std::uint64_t* time :
         {&g_dwBonusCreditTime, &g_dwRatePopupTime, &g_dwSharePopupTime, &g_dwStorePopupTime, &g_dwStoreSalePopupTime})
        start(*time, version < kFirstVersionWithUsableTimes);
    start(g_dwSelfPromoPopupTime, version < kFirstVersionWithSelfPromoTime);
    start(g_dwTimedSaleTimer, false);
}

void LimitCounters() {
    // Without a purchase the count must be at least kDaysWithoutPurchase, even if the file has
    // less.
    if (!g_bMadePurchase)
        g_dwLastPurchaseDayCount = std::max(g_dwLastPurchaseDayCount, kDaysWithoutPurchase);

    constexpr int kMostBigWinCounts = 19;
    // Added up in 64 bits, so that large counts from a file cannot overflow the sum. Counts of 12
    // and 9 make 21, so they are replaced by 19 at the current bet; 10 and 9 make 19 and stay.
    // g_nDenomIndex is an index here and must be in range, which kDenomIndex sees to for values
    // from a file.
    if (std::accumulate(g_nBigWinCount.begin(), g_nBigWinCount.end(), std::int64_t{0}) > kMostBigWinCounts) {
        g_nBigWinCount = {};
        g_nBigWinCount[g_nDenomIndex] = kMostBigWinCounts;
    }
}

} // namespace

bool WriteUserData(CSettings& file) {
    // Splits the table in three: the fields before the games, the run repeated for each game, and
    // the rest. The second search starts where the first ended, so it finds the end of that run.
    const SField* firstOfGame = std::ranges::find(kFields, kForEachGame, &SField::repeat);
    const SField* afterGame = std::ranges::find(firstOfGame, std::end(kFields), kOnce, &SField::repeat);
    SSave save{file};
    return WriteFields(save, {std::begin(kFields), firstOfGame}) && WriteGames(save, {firstOfGame, afterGame}) &&
           WriteFields(save, {afterGame, std::end(kFields)});
}

SUserDataResult ReadUserData(CSaveReader& reader) {
    // The log holds as many records as the file does, so nothing may remain of a file that was read before.
    g_sPurchaseLogInfo = {};

    SLoad load{reader};
    SUserDataResult result;
    while (!reader.AtEnd()) {
        result.tag = reader.Int();
        // A tag out of range fails the load, as the length of its record is unknown and the next
        // one cannot be found. A tag that was cut short reads as 0, but Require then answers false
        // and nothing is read for it.
        if (reader.Require(result.tag >= 0 && result.tag <= kDataTag_Last))
            std::visit([&](const auto& value) { value.Read(load); }, kFieldOfTag[result.tag]->value);
        // Set before the test for failure, so a load that breaks off still reports the games it
        // met.
        result.numGames = load.numGames;
        if (reader.Failed())
            return result;
        // On failure tag names the record that broke and lastGoodTag the one before it;
        // CSettings::LoadBinary logs both.
        result.lastGoodTag = result.tag;
    }
    // Needs the whole file to be read, for these steps use the version, g_bMadePurchase and
    // g_nDenomIndex, each from a record of its own.
    StartUnsetTimers(load.version);
    LimitCounters();
    result.ok = true;
    return result;
}
