/*
 * Checks the extras, free-coins and inbox screens, mostly by their effect on the player's balance.
 * The fixture notes the credits once the game rests on a quiet screen, and the tests compare later
 * balances with that. Where saving matters, the player is first reloaded from the user data, so
 * only coins that were written count. A fake host answers whether apps are installed and records
 * calls; the daily bonus tests create it before they open the screen.
 */
#include "lobby/extras/SceneFreeCoins.h"
#include "lobby/extras/SceneInbox.h"
#include "state/Inbox.h"
#include "tests/play/lobby/FrontTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Extras : public CFrontTest {
protected:
    // 67,500 credits, shown as $675.00, since a dollar is a hundred credits.
    static constexpr std::uint64_t kBonusForAllApps = 27 * 2500;

    Extras() {
        Launch();
        Rest();
        m_before = g_nCreditsAvailable;
    }

    void OpenDailyBonus() {
        ASSERT_TRUE(Game().Open(kScene_Extras));
        Press("moregames");
    }

    // Unsigned, so a loss would show as a huge gain and not pass for zero.
    std::uint64_t Gained() const { return g_nCreditsAvailable - m_before; }

private:
    std::uint64_t m_before = 0;
};

TEST_F(Extras, TheDailyBonusIsPaidOnceADay) {
    CFakeHost host;
    host.answers["IsAppInstalled"] = true;
    OpenDailyBonus();
    EXPECT_TRUE(stage::Shows("TODAY'S DAILY BONUS IS: $675.00"));
    EXPECT_FALSE(stage::Offers("btn_ad_"));
    Press("collect");
    ASSERT_TRUE(Game().Until([] { return stage::Offers("window_back"); }));
    // Reading the player back proves that the bonus was saved and not just shown.
    ReloadPlayer();
    EXPECT_EQ(Gained(), kBonusForAllApps);

    OpenDailyBonus();
    EXPECT_TRUE(stage::Shows("DAILY BONUS HAS BEEN COLLECTED"));
    EXPECT_FALSE(stage::Offers("collect"));
}

TEST_F(Extras, LeavingDuringTheCountUpPaysTheRest) {
    CFakeHost host;
    host.answers["IsAppInstalled"] = true;
    OpenDailyBonus();
    Press("collect");
    // Waits for the first credits only, so that Back comes in the middle of the count.
    ASSERT_TRUE(Game().Until([this] { return Gained() > 0; }));
    Game().Back();
    ASSERT_TRUE(Game().UntilScreen(kScene_Lobby));
    EXPECT_EQ(Gained(), kBonusForAllApps);
}

TEST_F(Extras, TheShelfScrollsAndOpensAnAppsPage) {
    CFakeHost host;
    OpenDailyBonus();
    EXPECT_FALSE(stage::Offers("collect"));
    EXPECT_FALSE(stage::Offers("arrow_left"));
    Press("arrow_right");
    EXPECT_FALSE(stage::Offers("btn_ad_kq"));
    Game().Hold({980, 384}, 2 * kSecond);
    EXPECT_FALSE(stage::Offers("arrow_right"));
    Press("btn_ad_ln");
    EXPECT_THAT(host.TakeCalls(), Contains(HasSubstr("com.example.loranthe")));
}

TEST_F(Extras, FreeCoinsWaitForTheirTimeAndKeepToTheDaysCap) {
    g_eFreeCoinsReturnScene = kScene_Extras;
    // Leaves 2,000 dollars up to the day's 20,000, which is 200,000 credits. The last reward is
    // dated 1799 seconds back, one short of the wait, so the screen shows 0:01.
    g_nIncentivizedAdRewardTotal = 18'000;
    PassTime(0);
    g_dwLastRewardTime = GetTimeInSeconds() - 1799;
    Show(CSceneFreeCoins::scene());
    EXPECT_TRUE(stage::Shows("NEXT AD IN 0:01"));
    ASSERT_TRUE(Sees("$4,000.00 + $2,000.00 = $6,000.00"));
    EXPECT_EQ(g_nIncentivizedAdRewardTotal, 20'000);
    Press("window_back");
    EXPECT_TRUE(Game().UntilScreen(kScene_Extras));
    EXPECT_EQ(Gained(), 200'000u);
}

TEST_F(Extras, AVideoThatFailsPaysNothingAndLetsThePlayerLeave) {
    CFakeHost host;
    g_dwLastRewardTime = 0;
    Show(CSceneFreeCoins::scene());
    ASSERT_TRUE(Sees("No Ad available"));
    Press("window_back");
    EXPECT_TRUE(Game().UntilScreen(kScene_Lobby));
    EXPECT_EQ(Gained(), 0u);
}

TEST_F(Extras, AWandRewardStaysOnShow) {
    // Opens the state's handler to the test, which calls it directly instead of playing a video.
    // The cast below holds because the running screen was made as this type.
    struct CFreeWands : CSceneFreeCoins {
        using CSceneFreeCoins::OnStateShowBoosterAwardEnter;
    };
    g_dwLastRewardTime = GetTimeInSeconds();
    g_nNumWandsOwned = 3;
    g_nIncentivizedAdRewardAmount = 2;
    Show(MakeScene<CFreeWands>());
    CFakeHost host;
    static_cast<CFreeWands*>(CScreen::Running())->OnStateShowBoosterAwardEnter();
    Game().Frames(kSecond);
    EXPECT_TRUE(stage::Shows("3 + 2 = 5 boosters"));
    EXPECT_THAT(host.TakeCalls(), Contains(HasSubstr("(VideoAd, FreeBoosters, 2)")));
    Press("window_back");
    EXPECT_TRUE(Game().UntilScreen(kScene_Lobby));
}

TEST_F(Extras, TheSaveOnGoingToTheBackgroundHoldsAMessagesCoins) {
    AddMessageToInbox("A gift", "For you", kInboxMessage_Coins, 1, 0);
    Show(CSceneInbox::scene());
    Game().Tap({500, 144});
    Press("collect");
    // The background comes right after the press, and the save must already hold the whole 50,000.
    // Going on afterwards must not pay the message again.
    Game().Background();
    ReloadPlayer();
    EXPECT_EQ(Gained(), 50'000u);

    Game().Foreground();
    Game().Frames(5 * kSecond);
    Press("btn_exit");
    EXPECT_EQ(Gained(), 50'000u);
}

TEST_F(Extras, AnInboxMessageIsPaidOnceAndRemoved) {
    AddMessageToInbox("News", "Nothing to collect", kInboxMessage_Text, 0, 0);
    AddMessageToInbox("A gift", "For you", kInboxMessage_Coins, 1, 0);
    AddMessageToInbox("Another", "For later", kInboxMessage_Coins, 1, 0);
    g_nLoyaltyCoinBonus = 700;
    Show(CSceneInbox::scene());
    constexpr SDrivePoint kSecondRow{500, 190};
    Game().Tap(kSecondRow);
    Press("collect");
    EXPECT_FALSE(stage::Offers("main_menu"));
    ASSERT_TRUE(Sees("COIN BONUS TRANSFERRED"));

    // A second touch on the row must not start another payment, neither of the same gift nor of
    // the one that follows it.
    Game().Tap(kSecondRow);
    Game().Frames(2);
    EXPECT_FALSE(stage::Offers("collect"));
    Press("btn_exit");
    Game().Frames(2);
    // 50,000 from the message and 700 from the loyalty bonus, which is paid out along with it.
    EXPECT_EQ(Gained(), 50'700u);
    ASSERT_EQ(g_nNumInboxMessages, 2);
    EXPECT_EQ(g_sInboxArray[1].title, "Another");
    Press("main_menu");
    EXPECT_TRUE(Game().UntilScreen(kScene_Lobby));
}

} // namespace
