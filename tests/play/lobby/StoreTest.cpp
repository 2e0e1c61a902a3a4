/*
 * Drives the store from its several entrances and checks what is shown, what a purchase adds and
 * where leaving leads. Where no fake host is set up, pressing the buy button is enough to complete
 * a purchase. The last two tests put a CFakeHost in place, and the last one delivers the store's
 * answers through CJovStore's callbacks. Gains are measured as differences in global balances, so
 * no test depends on a known starting sum.
 */
#include "framework/bridges/JovStore.h"
#include "state/StorePacks.h"
#include "tests/play/lobby/FrontTest.h"

namespace {

using testing::Contains;

class Store : public CFrontTest {
protected:
    void OpenAt(eStoreSection section) {
        // The section is handed over in a global, so it must be set before the scene opens.
        g_eStoreSectionStart = section;
        ASSERT_TRUE(Game().Open(kScene_Store));
    }

    // The pack must be chosen beforehand, since the balances are noted just before the press.
    // Coins are whole while credits count hundredths, hence the factor. The message is dismissed
    // at the end so that it does not stand in the way of the next press.
    void ExpectBuyingGives(std::uint64_t coins, int wands) {
        const std::uint64_t credits = g_nCreditsAvailable;
        const int owned = g_nNumWandsOwned;
        Press("store_buy");
        ASSERT_TRUE(Sees("Product purchased."));
        Game().Frames(5);
        EXPECT_EQ(g_nCreditsAvailable - credits, coins * kHundredths);
        EXPECT_EQ(g_nNumWandsOwned - owned, wands);
        DismissMessage();
    }

    void DismissMessage() {
        Game().Tap({512, 490});
        Game().Frames(3);
    }

    // A store that answers nothing until the test does.
    static void OpenForBusiness(CFakeHost& host) {
        // Assigning the whole table also drops any refusal that an earlier pass of a loop left in
        // it.
        host.answers = {{"CheckReachability", 1}, {"IsStoreAvailable", true}, {"CanMakePurchases", true}};
    }
};

TEST_F(Store, SellsTheChosenRowOfEachSectionAndSavesOnLeaving) {
    Launch();
    OpenAt(kStoreSection_SpecialSale);
    ExpectBuyingGives(1'800'000, 21);

    Press("window_back");
    Press("store_coins");
    ExpectBuyingGives(360'000, 4);
    // The first purchase took the row chosen on opening; this tap picks another, so the gain goes
    // from 360,000 coins to 3,400,000.
    Game().Tap({500, 640});
    ExpectBuyingGives(3'400'000, 20);

    Press("window_back");
    Press("store_boosters");
    Press("booster3");
    ExpectBuyingGives(0, 90);

    // The extra unit belongs to no purchase, so a save made when something was bought cannot
    // account for the reloaded balance.
    const std::uint64_t credits = ++g_nCreditsAvailable;
    Game().Back();
    ASSERT_TRUE(Game().UntilScreen(kScene_Lobby));
    ReloadPlayer();
    EXPECT_EQ(g_nCreditsAvailable, credits);
}

TEST_F(Store, ASaleAnnouncedOnTheWayInIsShownAndPaid) {
    LaunchWithOwnCloud();
    Rest();
    // With the flag down beforehand, the sale can come only from the status published after the
    // launch.
    g_bTimedSale = false;
    Publish("and_status.txt", "version,1\nonline\nsale,2\n");
    OpenAt(kStoreSection_Coins);
    ASSERT_TRUE(Sees("400,000 +80% = 720,000 + 8 WANDS"));
    ExpectBuyingGives(720'000, 8);
}

TEST_F(Store, RowsCannotBeChosenOnceBuyIsPressed) {
    Launch();
    OpenAt(kStoreSection_Wands);
    const int wands = g_nNumWandsOwned;
    Press("store_buy");
    // The tap falls while the purchase is under way, and the row chosen on opening, worth 30
    // wands, must still be the one paid.
    Game().Tap({500, 456});
    ASSERT_TRUE(Sees("Product purchased."));
    Game().Frames(5);
    EXPECT_EQ(g_nNumWandsOwned, wands + 30);
}

TEST_F(Store, TheLastChanceReturnsAfterARestUntilItIsTaken) {
    Launch();
    OpenAt(kStoreSection_Coins);
    ASSERT_TRUE(Sees("20,000"));
    // Leaves the section and answers whether the offer came up: 300,000 with 40% on top is
    // 420,000.
    const auto backsIntoOffer = [this] {
        Press("window_back");
        return stage::Shows("300,000 +40% = 420,000 + 6 WANDS");
    };
    ASSERT_TRUE(backsIntoOffer());
    Press("btn_x");
    Press("store_coins");
    // The offer was closed a moment ago, so it stays away until time has passed.
    EXPECT_FALSE(backsIntoOffer());

    Press("store_coins");
    PassTime(5);
    ASSERT_TRUE(backsIntoOffer());
    ExpectBuyingGives(420'000, 6);

    Press("store_coins");
    PassTime(5);
    // The same rest brings nothing now, because the offer has been bought.
    EXPECT_FALSE(backsIntoOffer());
}

TEST_F(Store, ReturnsToTheMachineThatOpenedIt) {
    Launch().Open(kScene_TressomelGame);
    Game().Frames(kSecond);
    Press("btn_buy");
    ASSERT_TRUE(Sees("WHAT WOULD YOU LIKE TO BUY?"));
    Press("window_back");
    EXPECT_TRUE(Game().UntilScreen(kScene_TressomelGame));
    EXPECT_FALSE(g_bGameOpenStore);
}

TEST_F(Store, EachFailureOnTheWayInIsToldAndLeadsToTheLobby) {
    Launch();
    Rest();
    const std::pair<const char*, const char*> kFailures[] = {
        {"CheckReachability", "Cannot connect"},
        {"IsStoreAvailable", "App requires latest"},
        {"CanMakePurchases", "In-app purchases are restricted."},
        {"", "Cannot connect"}, // the product list never comes
    };
    CFakeHost host;
    for (const auto& [refused, message] : kFailures) {
        OpenForBusiness(host);
        // The empty name refuses nothing, so all three answers stay good and the wait for the
        // products is what fails. Reachability is answered with a number and the other two with a
        // bool.
        if (*refused)
            host.answers[refused] = refused == kFailures[0].first ? hostcall::Value(0) : hostcall::Value(false);
        OpenAt(kStoreSection_Main);
        ASSERT_TRUE(Sees(message)) << refused;
        DismissMessage();
        EXPECT_TRUE(Game().UntilScreen(kScene_Lobby, 2 * kSecond)) << refused;
    }
}

TEST_F(Store, EveryOutcomeOfAPurchaseLeavesTheSectionUsable) {
    Launch();
    Rest();
    CFakeHost host;
    OpenForBusiness(host);
    OpenAt(kStoreSection_Wands);
    Game().Frames(kSecond);
    // Completes the product request by hand; without this call the store ends in the connection
    // error, as the test above shows.
    CJovStore::ProductRequestCallback();
    ASSERT_TRUE(Sees("30 WANDS"));
    // This host names no prices.
    std::vector<std::string> texts = stage::Texts();
    // Labels without a price hold empty text. Dropping them lets the matcher name every remaining
    // text.
    std::erase(texts, "");
    EXPECT_THAT(texts, testing::UnorderedElementsAre("STORE", "WHAT WOULD YOU LIKE TO BUY?", "10 WANDS", "30 WANDS",
                                                     "90 WANDS"));

    // A null title marks the outcome for which no message is looked for or dismissed.
    const std::pair<int, const char*> kOutcomes[] = {
        {kJovPurchase_Cancelled, nullptr}, {3, "COMMUNICATIONS ERROR"}, {kJovPurchase_AlreadyOwned, "THANK YOU"}};
    for (const auto& [status, title] : kOutcomes) {
        Press("store_buy");
        Game().Frames(kSecond);
        // The button is withdrawn while the purchase waits for its answer. The callback ends the
        // wait, and the button must return or the next outcome in the loop could not be tried.
        EXPECT_FALSE(stage::Offers("store_buy"));
        EXPECT_THAT(host.TakeCalls(), Contains(testing::HasSubstr("(Purchase, abooster2,")));
        CJovStore::ProductBuyCallback(g_pProducts[kFirstWandPack + 1].id, status);
        Game().Frames(3);
        if (title) {
            EXPECT_TRUE(stage::Shows(title));
            DismissMessage();
        }
        EXPECT_TRUE(stage::Offers("store_buy")) << status;
    }
}

} // namespace
