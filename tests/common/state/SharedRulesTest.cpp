// The catalogue, the store's packs and the small functions that every screen uses.
#include <numeric>
#include <set>

#include "platform/engine/Files.h"
#include "state/Inbox.h"
#include "state/PurchaseLog.h"
#include "state/StorePacks.h"
#include "tests/support/StateTest.h"

namespace {

using SharedRules = CStateTest;

TEST_F(SharedRules, EveryMachineHasItsOwnCodeAndScreens) {
    std::set<int> scenes;
    for (int lobby = 0; lobby < kNumLobbies; ++lobby) {
        for (const sGameInfo& game : GetLobbyGames(lobby)) {
            // Compares addresses: a code used twice would find the wrong row for one of its
            // machines.
            EXPECT_EQ(FindGame(game.code), &game);
            EXPECT_EQ(GameSceneOf(game.gameScene), game.gameScene);
            scenes.insert(game.gameScene);
        }
    }
    // The set drops duplicates, so two machines with the same scene would make it smaller.
    EXPECT_EQ(scenes.size(), 64);
    EXPECT_EQ(GetNumGamesUnlocked(), 2);
    EXPECT_EQ(GetGameInfo(4), nullptr);
    EXPECT_EQ(GetMaxMenuPages(kLobby_Current), 0);
}

TEST_F(SharedRules, ABuiltInMachineLiesAmongTheAssetsAndAnyOtherInTheDownloads) {
    // Puts the machines in catalogue order, so that SetGame(39) means row 39.
    std::iota(g_nGameOrder.begin(), g_nGameOrder.end(), 0);
    g_nCurrentLobby = kLobby_Slots;
    SetGame(0);
    EXPECT_EQ(GameImage("a.png"), "assets/mx/images/hi/a.png");
    SetGame(39);
    EXPECT_EQ(GetCurrentGameInfo()->gameScene, 126);
    SetGame(kNoGame);
    EXPECT_EQ(GetCurrentGameInfo(), nullptr);
    // With no machine chosen, the folders stay those of the last one.
    EXPECT_EQ(GameSound("a.ogg"), m_documents.Path("assets/dr2/sounds/a.ogg"));
}

TEST_F(SharedRules, AMachineFolderThatDoesNotFitIsNeverCut) {
    // With its two slashes this is exactly kMaxDownloadPathLength characters long, the most that
    // fits. The path set further down is one longer, and the folders then come out empty instead
    // of cut short.
    const std::string longest = "/" + std::string(kMaxDownloadPathLength - 2, 'd') + "/";
    engine::files::setWritablePath(longest);
    SetGameFolders(*FindGame("ptc"));
    EXPECT_EQ(GameSheet("a.plist"), longest + "assets/ptc/sheets/hi/a.plist");

    engine::files::setWritablePath("/d" + longest.substr(1));
    SetGameFolders(*FindGame("ptc"));
    EXPECT_EQ(GameSheet("a.plist"), "");
    EXPECT_EQ(GameFont("a.fnt"), "");
}

TEST_F(SharedRules, AmountsAreWrittenAsDollarsAndCents) {
    EXPECT_EQ(FormatCredits(5, true, false), "$0.05");
    EXPECT_EQ(FormatCredits(99999, true, true), "$999.99");
    EXPECT_EQ(FormatCredits(123456789, false, false), "1234567.89");
    // The largest value shows that the amount is split in whole numbers: the last two digits are
    // the cents, and none are lost to rounding.
    EXPECT_EQ(FormatCredits(UINT64_MAX), "$184,467,440,737,095,516.15");
}

TEST_F(SharedRules, APackIsWorthWhatTheSaleMakesIt) {
    // A double or triple sale multiplies the coins first, and the percentage is then taken of the
    // result: 20,000 doubled is 40,000, and 50% of that makes 60,000. Product 12 has no coins, so
    // only its wands are named.
    const struct {
        int product;
        eSaleType sale;
        bool timed;
        const char* text;
    } cases[] = {
        {0, kSale_None, false, "20,000"},
        {0, kSale_Percentage, false, "20,000 +50% = 30,000"},
        {0, kSale_Double, true, "40,000 +50% = 60,000"},
        {1, kSale_None, false, "50,000 +25% = 62,500 + 1 WAND"},
        {4, kSale_None, true, "300,000 +150% = 750,000 + 7 WANDS"},
        {6, kSale_Triple, false, "3,000,000 +240% = 10,200,000 + 60 WANDS"},
        {7, kSale_None, false, "300,000 +40% = 420,000 + 6 WANDS"},
        {10, kSale_Double, true, "2,700,000 +220% = 8,640,000 + 54 WANDS"},
        {12, kSale_Triple, true, "30 WANDS"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(DescribePack(GetPackValue(each.product, GetSaleTerms(each.sale, each.timed))), each.text);
}

TEST_F(SharedRules, AFullPurchaseLogKeepsCountingAndAFullInboxDropsItsOldest) {
    // The log has room for 32 products. The 33rd gets 0, but a product already in it goes on being
    // counted, so "31" reaches 2.
    for (int product = 0; product < 33; ++product)
        EXPECT_EQ(LogPurchase(std::to_string(product).c_str()), product < 32 ? 1 : 0);
    EXPECT_EQ(LogPurchase("31"), 2);

    for (int message = 0; message < 13; ++message)
        AddMessageToInbox("title", "text", kInboxMessage_Coins, message, 0);
    // Messages 0 to 12 are one more than fit, so message 0 is dropped and 1 becomes the first.
    EXPECT_EQ(g_nNumInboxMessages, 12);
    EXPECT_EQ(g_sInboxArray.front().value, 1);
    EXPECT_EQ(g_sInboxArray.back().value, 12);
}

} // namespace
