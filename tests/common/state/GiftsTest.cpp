/*
 * Exercises the lists of received gifts, gift filters and sent gifts, and the files that keep the
 * last two. A gift is a text of four lines, ending in its id. The lists are globals, so a test
 * fills them through the functions, saves, changes or clears them, and loads again to see what the
 * file really held.
 */
#include "state/Gifts.h"

#include "state/save/GiftFiles.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SaveBytes.h"
#include "tests/support/StateTest.h"

namespace {

using Gifts = CStateTest;

TEST_F(Gifts, TheListRefusesCopiesAndThe101stAndClosesGaps) {
    const auto gift = [](int id) { return "ann\nCoin\n100\n" + std::to_string(id); };
    EXPECT_TRUE(AddGift(gift(0).c_str()));
    EXPECT_FALSE(AddGift(gift(0).c_str()));
    for (int id = 1; id <= 100; ++id)
        EXPECT_EQ(AddGift(gift(id).c_str()), id < 100);

    // Removal goes by the id line alone. Only gift 1 goes, not 10 or 11, and gift 2 moves into its
    // slot.
    RemoveGift("1");
    RemoveGift("no such gift");
    EXPECT_EQ(g_nNumGiftsReceived, 99);
    EXPECT_EQ(g_pszGiftList[1], gift(2));
}

TEST_F(Gifts, TheFilterComesBackWithoutAmountsAndOtherKinds) {
    ASSERT_TRUE(AddToGiftFilter("ann\nCoin\n250\n17"));
    ASSERT_TRUE(AddToGiftFilter("bob\nWand\n1\n18"));
    EXPECT_FALSE(AddToGiftFilter("bob\nWand\n1\n18"));
    // The id plays no part in a match, so 99 matches the entry with 17, but an amount of 300 does
    // not match 250.
    EXPECT_TRUE(ContainsGiftFilter("ann\nCoin\n250\n99"));
    EXPECT_FALSE(ContainsGiftFilter("ann\nCoin\n300\n17"));

    ASSERT_TRUE(cReceivedGiftsFilterFile().SaveBinary("rg.dat"));
    EXPECT_THAT(m_documents.Read("rg.dat"), testing::Not(testing::HasSubstr("ann")));
    RemoveAllGiftFilters();
    ASSERT_TRUE(cReceivedGiftsFilterFile().LoadBinary("rg.dat", true));
    ASSERT_EQ(g_nReceivedGiftFilterNum, 2);
    // The amount is not kept in the file: 250 comes back as 100. A gift that is not a coin loses
    // both its kind and its amount.
    EXPECT_EQ(g_pszReceivedGiftFilterList[0].text, "ann\nCoin\n100\n17");
    EXPECT_EQ(g_pszReceivedGiftFilterList[1].text, "bob\n\n\n18");
}

TEST_F(Gifts, StampsOfADayAgoAndOfTheFutureExpireOnLoading) {
    for (const std::uint64_t time : {kNow - 86400, kNow - 90000, kNow + 1, kNow - 86399}) {
        // An entry is stamped with the current clock. Its text is the same time, so the survivor
        // tells which one it was.
        SetClock(time);
        AddSentGiftEntry(std::to_string(time).c_str());
    }
    ASSERT_TRUE(cSentGiftsFile().SaveBinary("sg.dat"));
    {
        // The failed save must leave the earlier file whole, since the load below reads it.
        const CFullDisk disk(20);
        EXPECT_FALSE(cSentGiftsFile().SaveBinary("sg.dat"));
    }
    SetClock(kNow);
    ASSERT_TRUE(cSentGiftsFile().LoadBinary("sg.dat", true));
    ASSERT_EQ(g_nNumGiftsSent, 1);
    // Exactly 86400 seconds is already too old, and one second less is still kept.
    EXPECT_EQ(g_sGiftsSentTimeStamp[0].text, std::to_string(kNow - 86399));
}

TEST_F(Gifts, ADamagedFileLeavesTheListAndAMissingOneEmptiesIt) {
    const auto withEntries = [](int count) {
        CSaveBytes file;
        file.Int(1).Int(count);
        // An entry is a length, that many bytes and a time. The bytes are the stored form of the
        // name expected below.
        for (int entry = 0; entry < count; ++entry)
            file.Int(3).Raw("DQQ").Wide(kNow);
        return file.File();
    };
    m_documents.Write("sg.dat", withEntries(100));
    ASSERT_TRUE(cSentGiftsFile().LoadBinary("sg.dat", true));

    // One entry too many, a negative count, a byte too much, a stub, a negative length, and a good
    // first entry followed by one that claims 500 bytes. The last shows that nothing is taken over
    // before the whole file has been read.
    for (const std::string& file : {withEntries(101), withEntries(-1), withEntries(1) + 'x', std::string("short"),
                                    CSaveBytes().Int(1).Int(1).Int(-3).File(),
                                    CSaveBytes().Int(1).Int(2).Int(1).Raw("x").Wide(kNow).Int(500).File()}) {
        m_documents.Write("sg.dat", file);
        EXPECT_FALSE(cSentGiftsFile().LoadBinary("sg.dat", true));
        EXPECT_EQ(g_nNumGiftsSent, 100);
        EXPECT_EQ(g_sGiftsSentTimeStamp[0].text, "ann");
    }
    EXPECT_FALSE(cSentGiftsFile().LoadBinary("missing.dat", true));
    EXPECT_EQ(g_nNumGiftsSent, 0);
}

} // namespace
