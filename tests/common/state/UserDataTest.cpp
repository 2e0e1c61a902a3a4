// The format of the user data file, old and new.
#include <map>

#include "framework/core/JovFile.h"
#include "state/PurchaseLog.h"
#include "state/save/Settings.h"
#include "tests/support/SaveBytes.h"
#include "tests/support/StateTest.h"

using testing::ElementsAre;

namespace {

// Load writes the bytes under the name of the real user data file and reads them back through
// m_settings, which tests can then ask how many machines it met.
class UserData : public CStateTest {
protected:
    bool Load(const std::string& file) {
        m_documents.Write(kUserDataFile, file);
        return m_settings.LoadBinary(kUserDataFile);
    }

    bool Load(const CSaveBytes& bytes) { return Load(bytes.File()); }

    CSettings m_settings;
};

// A file of version 46 as other builds write it, in which no two numbers are alike. Its flags are those of `flags`.
std::string BuildWholeFile(bool flags) {
    CSaveBytes file;
    int next = 100;
    const auto ints = [&](std::initializer_list<int> tags) {
        for (const int tag : tags)
            file.Tag(tag).Int(++next);
    };
    const auto words = [&](std::initializer_list<int> tags) {
        // The factor puts the same number into both 32-bit halves, so a half that is lost or
        // swapped in shows up: 102 becomes 102 * 2^32 + 102.
        for (const int tag : tags)
            file.Tag(tag).Wide(++next * 0x100000001);
    };
    const auto bytes = [&](std::initializer_list<int> tags) {
        // With flags set, tags divisible by 3 get 0 and the others 1; without it, the reverse.
        // Over both files each flag is thus seen as 0 and as 1, and a mix-up between many
        // neighbouring tags is noticed.
        for (const int tag : tags)
            file.Tag(tag).Byte(flags != (tag % 3 == 0));
    };

    // The records stand in the order in which the game saves them, since the copy is compared byte
    // for byte. Tags 6 and 11 get fixed numbers because the loader refuses values outside their
    // range.
    file.Version(46), ints({1}), bytes({2}), words({3, 4}), ints({5}), file.Tag(6).Int(12), words({7, 8, 10});
    file.Tag(11).Int(2), ints({12, 13}), bytes({14}), words({15, 16, 17, 18, 19}), bytes({20, 21, 22, 23}), ints({24});
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (int row = 0; row < GetMaxGameEntries(lobby); ++row) {
            // Tag 25 names a machine, and the tags after it belong to that machine until the next
            // name.
            file.Tag(25).Text(GetGameInfo(lobby)[row].code), bytes({26, 27, 28, 38});
            // The value depends on the row and not on the lobby, because lobbies share score
            // cards: row 2 has 229 under tag 29 in each of them.
            for (const int tag : {29, 30, 31, 32, 33})
                file.Tag(tag).Wide(row * 100 + tag);
            bytes({40}), words({55}), bytes({58}), words({68});
        }
    }
    words({34}), ints({35}), words({36, 37}), ints({39}), bytes({41, 43, 44}), ints({45}), bytes({46}), words({47});
    ints({48, 49}), file.Tag(50).Byte(0), ints({51, 52, 53, 54}), words({56}), bytes({57, 59}), words({60, 61, 62}),
        ints({63});
    for (int index = 0; index < 13; ++index)
        file.Tag(64).Int(index).Int(index % 3);
    for (int index = 0; index < 13; ++index)
        file.Tag(65).Int(index).Wide(++next);
    words({66, 67}), file.Tag(69).Text("0123ABCD"), bytes({70, 71, 72}), words({73}), ints({74}), words({75});
    file.Tag(76).Wide(4), words({77, 78}), ints({79});
    file.Tag(80).Text("acoin2").Int(3).Wide(19000).Tag(80).Text("spsale1").Int(1).Wide(19001);
    ints({81}), words({82}), ints({83}), file.Tag(84).Wide(-5), bytes({85, 86});
    file.Tag(87).Int(4).Tag(88).Int(9).Tag(88).Int(0).Tag(88).Int(0).Tag(88).Int(0);
    // The loader checks the eight bytes under tag 42 and refuses a file with others there.
    words({89, 90}), ints({91}), words({92}), file.Tag(42).Raw("!ARADNEZ");
    return file.File();
}

TEST_F(UserData, AWholeFileIsWrittenBackByteForByte) {
    for (const bool flags : {false, true}) {
        const std::string file = BuildWholeFile(flags);
        ASSERT_TRUE(Load(file));
        EXPECT_EQ(m_settings.GetNumGames(), 64);
        ASSERT_TRUE(m_settings.SaveBinary("copy.dat"));
        EXPECT_TRUE(m_documents.Read("copy.dat") == file);
    }
    // Tag 3 gets the second number handed out, 102, as tag 1 took 101.
    EXPECT_EQ(g_nCreditsAvailable, 102 * 0x100000001);
    EXPECT_EQ(g_nOfferwallRewardTotal, -5);
    EXPECT_STREQ(g_szSupportGUID, "0123ABCD");
    EXPECT_EQ(g_sPurchaseLogInfo[1].suffix, "spsale1");
}

// The rows cover both word sizes on both sides of version 13, where tag 3 changes from a word to a
// field that is always eight bytes wide.
TEST_F(UserData, NarrowWordsAndNarrowAmountsLoadLikeWideOnes) {
    for (const auto& [wordSize, version] : {std::pair(8, 46), {4, 46}, {4, 13}, {4, 12}, {8, 12}}) {
        SCOPED_TRACE(testing::Message() << wordSize << "-byte words, version " << version);
        // Cleared each time, so a row cannot pass on what the one before it loaded.
        g_nCreditsAvailable = g_dwDailySpinTime = g_nOfferwallRewardTotal = g_nNumWandsOwned = 0;
        CSaveBytes file(wordSize);
        file.Version(version).Tag(3);
        version >= 13 ? file.Wide(123456) : file.Word(123456);
        // Two opposite demands on a four-byte word: 0xF0000000 must not turn negative when
        // widened, while -7 must stay negative.
        file.Tag(47).Word(0xF0000000).Tag(84).Word(-7).Tag(9).Int(1).Tag(13).Int(6).Tag(42).Word(0x5A454E4441524121);

        ASSERT_TRUE(Load(file));
        EXPECT_EQ(g_nCreditsAvailable, 123456);
        EXPECT_EQ(g_dwDailySpinTime, 0xF0000000);
        EXPECT_EQ(g_nOfferwallRewardTotal, -7);
        EXPECT_EQ(g_nNumWandsOwned, 6);
        // The word size is shared by all files, so it has to be back at 8 or the next file would
        // be read wrongly.
        EXPECT_EQ(CJovFile::g_nSizeOfLong, 8);
    }
}

TEST_F(UserData, OldVersionsAreConverted) {
    // The file always holds the same values, and the versions lie on either side of each change.
    // The rate time of 50 counts from version 11, the self-promo time of 60 from 25, the pool of
    // 70 from 34, and the index of 5 from 43. Before that the loader puts in the current time, 0
    // or 2.
    const struct {
        int version;
        std::uint64_t rateTime, selfPromoTime, pool;
        int denomIndex;
    } cases[] = {
        {10, kNow, kNow, 0, 2}, {11, 50, kNow, 0, 2}, {24, 50, kNow, 0, 2}, {25, 50, 60, 0, 2},
        {33, 50, 60, 0, 2},     {34, 50, 60, 70, 2},  {42, 50, 60, 70, 2},  {43, 50, 60, 70, 5},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.version);
        // Cleared, because older versions leave the pool alone and a 70 from the row before would
        // remain.
        g_nBigWins = {};
        ASSERT_TRUE(Load(CSaveBytes()
                             .Version(expected.version)
                             .Tag(6)
                             .Int(5)
                             .Tag(15)
                             .Word(50)
                             .Tag(67)
                             .Word(60)
                             .Tag(65)
                             .Int(4)
                             .Word(70)));
        EXPECT_EQ(g_dwRatePopupTime, expected.rateTime);
        EXPECT_EQ(g_dwSelfPromoPopupTime, expected.selfPromoTime);
        EXPECT_EQ(g_nBigWins[4], expected.pool);
        EXPECT_EQ(g_nDenomIndex, expected.denomIndex);
    }
}

TEST_F(UserData, ValuesAreBroughtIntoRange) {
    CSaveBytes file;
    // Numbers that are too low are raised: 1 line becomes 5, and the two day counts go from 0 to 4
    // and from 2 to 15. A sale timer of 0 becomes the current time.
    file.Version(46).Tag(5).Int(1).Tag(6).Int(7).Tag(76).Word(0).Tag(77).Word(2).Tag(61).Word(0);
    file.Tag(64).Int(0).Int(11).Tag(64).Int(12).Int(9);
    file.Tag(88).Int(3).Tag(87).Int(4).Tag(88).Int(-1).Tag(88).Int(10).Tag(88).Int(1);
    ASSERT_TRUE(Load(file));

    EXPECT_EQ(g_nNumLines, 5);
    EXPECT_EQ(g_dwNewUserDayCount, 4);
    EXPECT_EQ(g_dwLastPurchaseDayCount, 15);
    EXPECT_EQ(g_dwTimedSaleTimer, kNow);
    // Index 7 is the one that tag 6 selects. The counts of 11 and 9 end up there together as 19,
    // and their own places are emptied.
    EXPECT_THAT(g_nBigWinCount, ElementsAre(0, 0, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0));
    EXPECT_THAT(g_nCurrentPages, ElementsAre(9, 0, 0, 0));
}

TEST_F(UserData, AnUnknownMachineIsSkippedAndLobbiesShareScoreCards) {
    CSaveBytes file;
    file.Version(46).Tag(25).Text("tb").Tag(26).Byte(0).Tag(29).Word(7);
    // The fields after an unknown code must not fall to the machine before it: tb stays unlocked
    // and keeps its 7 spins. The unknown machine is still counted.
    file.Tag(25).Text("zzz").Tag(26).Byte(1).Tag(29).Word(8);
    ASSERT_TRUE(Load(file));

    EXPECT_EQ(m_settings.GetNumGames(), 2);
    EXPECT_FALSE(FindGame("tb")->locked);
    EXPECT_EQ(g_sScoreCardStats.cards[1].spins, 7);
}

TEST_F(UserData, BadRecordsUnderAGoodChecksumFailLikeAnInvalidTag) {
    // A good tag 13 comes first, so the event has a last good tag to name besides the one that
    // failed.
    const auto start = [] { return CSaveBytes().Version(46).Tag(13).Int(1); };
    // The log holds 32 purchases, so the 33rd fails, and by then the last good tag is 80 itself.
    CSaveBytes tooManyPurchases = start();
    for (int entry = 0; entry < 33; ++entry)
        tooManyPurchases.Tag(80).Text("p" + std::to_string(entry)).Int(1).Word(1);

    // The failures are unknown tags, a tag or value cut off by the end of the file, numbers just
    // outside their range, and texts whose length is negative, beyond the file or too long for its
    // field.
    const std::pair<CSaveBytes, std::string> cases[] = {
        {start().Tag(93), "93_Last_Good_13"},
        {start().Tag(-1), "-1_Last_Good_13"},
        {start().Byte(3), "0_Last_Good_13"},
        {start().Tag(3).Int(5), "3_Last_Good_13"},
        {start().Tag(6).Int(13), "6_Last_Good_13"},
        {start().Tag(6).Int(-1), "6_Last_Good_13"},
        {start().Tag(11).Int(3), "11_Last_Good_13"},
        {start().Tag(11).Int(-2), "11_Last_Good_13"},
        {start().Tag(25).Int(-4), "25_Last_Good_13"},
        {start().Tag(25).Int(9).Raw("mx"), "25_Last_Good_13"},
        {start().Tag(69).Text(std::string(64, 'A')), "69_Last_Good_13"},
        {start().Tag(80).Int(64).Raw(std::string(64, 'A')).Int(1).Word(1), "80_Last_Good_13"},
        {start().Tag(64).Int(13).Int(1), "64_Last_Good_13"},
        {start().Tag(65).Int(-1).Wide(1), "65_Last_Good_13"},
        {start().Tag(42).Wide(0x41524121), "42_Last_Good_13"},
        {tooManyPurchases, "80_Last_Good_80"},
    };
    for (const auto& [file, event] : cases) {
        EXPECT_FALSE(Load(file)) << event;
        EXPECT_THAT(TakeEvents(), ElementsAre("ErrorLoadBinary_Tag_Invalid_" + event));
    }
    // The refused 13 and -1 were not stored, nor was the refused booster.
    EXPECT_EQ(g_nDenomIndex, 1);
    EXPECT_EQ(g_eActiveBoosterType, kBooster_None);
}

TEST_F(UserData, DamagedFilesAreRefusedByName) {
    EXPECT_FALSE(m_settings.LoadBinary(kUserDataFile));
    EXPECT_THAT(TakeEvents(), ElementsAre("ErrorLoadBinary_OpeningFile"));

    CSaveBytes largest;
    // Each version record takes 8 bytes, and 8 more are left for what File() adds, so 2529 records
    // fill the limit of 20240 exactly. One more byte, in the first case below, is refused for its
    // size.
    for (int record = 0; record < (20240 - 8) / 8; ++record)
        largest.Version(46);
    EXPECT_TRUE(Load(largest));

    const std::string good = CSaveBytes().Version(46).File();
    const std::map<std::string, std::string> cases = {
        {largest.File() + '\0', "Size_Overflow"},
        {"not a save file at all", "CRC_Issue"},
        {good + 'x', "CRC_Invalid"},
        {"", "CRC_Invalid"},
        {std::string(4096, '\0'), "CRC_Invalid"},
    };
    for (const auto& [file, event] : cases) {
        EXPECT_FALSE(Load(file)) << event;
        EXPECT_THAT(TakeEvents(), ElementsAre("ErrorLoadBinary_" + event));
    }
}

} // namespace
