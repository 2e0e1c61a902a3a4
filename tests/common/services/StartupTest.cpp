// Launch, and the services that pay the player: purchases, rewarded videos and free play.
#include "services/Startup.h"

#include "framework/bridges/JovAds.h"
#include "framework/bridges/JovStore.h"
#include "services/AppceleratorWrapper.h"
#include "services/FreePlay.h"
#include "services/Purchases.h"
#include "services/RewardedVideo.h"
#include "state/PurchaseLog.h"
#include "state/save/Settings.h"
#include "tests/support/StateTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Each test starts after a complete first launch. The host calls made by it are thrown away, so a
// test sees its own calls alone.
class Launched : public CStateTest {
protected:
    Launched() {
        InitGlobals();
        CJovAds::Init(kJovAdProvider_AppLovin);
        m_host.TakeCalls();
    }

    ~Launched() override { UnloadGlobals(); }

    // The order is done, cancelled, error.
    static std::array<bool, 3> VideoOutcome() {
        return {g_bIncentivizedAdDone, g_bIncentivizedAdCancelled, g_bIncentivizedAdError};
    }
};

TEST_F(Launched, AFirstLaunchSavesANewPlayer) {
    EXPECT_TRUE(g_bSafeToSaveData);
    EXPECT_EQ(g_nCreditsAvailable, 400000);
    EXPECT_EQ(g_dwBonusCreditTime, kNow);
    EXPECT_EQ(AppImage("a.png"), "assets/vq/images/hi/a.png");
    EXPECT_THAT(m_documents.Files(), ElementsAre("backup_ud.dat", "ud.dat"));
}

TEST_F(Launched, TheNextLaunchForgetsDownloadsThatHaveGone) {
    FindGame("kq")->installed = true;
    // A negative number of unlocks is saved on purpose, and loading must bring it back to 0.
    g_nNumMachinesToUnlock = -2;
    SavePlayer();
    for (const bool folderExists : {true, false}) {
        // Unloading and initialising again stands for a new launch, which reads the save and asks
        // the host whether the folder is there. A missing folder clears kq, but mx stays installed
        // either way.
        UnloadGlobals();
        m_host.answers["PathExists"] = folderExists;
        InitGlobals();
        EXPECT_EQ(FindGame("kq")->installed, folderExists);
        EXPECT_TRUE(FindGame("mx")->installed);
        EXPECT_EQ(g_nNumMachinesToUnlock, 0);
    }
}

TEST_F(Launched, OnlyOurOwnPaidProductsAreConsumed) {
    CJovStore store;
    // Drops the calls made by creating the store, which would otherwise spoil the check for
    // silence below.
    m_host.TakeCalls();
    ConsumePurchase(store, "com.quorvanegame.zendara.acoin1", kJovPurchase_Cancelled);
    ConsumePurchase(store, "com.example.acoin1", kJovPurchase_Purchased);
    CreditPurchase("com.example.acoin1");
    EXPECT_THAT(m_host.TakeCalls(), IsEmpty());

    ConsumePurchase(store, "com.quorvanegame.zendara.acoin1", kJovPurchase_Purchased);
    // A product that is already owned is consumed like a fresh purchase.
    ConsumePurchase(store, "com.quorvanegame.zendara.spsale4", kJovPurchase_AlreadyOwned);
    EXPECT_THAT(m_host.TakeCalls(), ElementsAre(HasSubstr("acoin1"), HasSubstr("spsale4")));
}

// Nothing here saves after the credit, so the values can reach both files through CreditPurchase
// alone. The 28000000 credits are the amount with the double sale running.
TEST_F(Launched, APurchaseIsOnTheDiskAsSoonAsItIsCredited) {
    m_host.answers["GetCountryCode"] = std::string("NZ");
    g_eSaleType = kSale_Double;
    CreditPurchase("com.quorvanegame.zendara.acoin3");
    EXPECT_THAT(TakeEvents(), ElementsAre("VerifiedPurchase, acoin3, NZ"));

    for (const char* file : {"ud.dat", "backup_ud.dat"}) {
        // Wipes the values in memory, so that what is checked must have come from the file.
        ResetGlobalData(false);
        ASSERT_TRUE(CSettings().LoadBinary(file));
        EXPECT_EQ(g_nCreditsAvailable, 400000 + 28000000);
        EXPECT_EQ(g_nNumWandsOwned, 4);
        EXPECT_EQ(g_dwLastPurchaseDayCount, 0);
        EXPECT_EQ(g_sPurchaseLogInfo[0].count, 1);
    }
}

// Each case lacks one of the three conditions and has the other two. The attempt ends at once as
// an error and offers no reward.
TEST_F(Launched, AVideoNeedsAProviderTheNetworkAndSomethingToShow) {
    for (const auto& [enabled, reachable, ready] : {std::tuple(false, 1, true), {true, 0, true}, {true, 1, false}}) {
        g_bIncentivizedAdProviders[kVideoProvider_AppLovin] = enabled;
        m_host.answers = {{"CheckReachability", reachable}, {"IncentivizedVideoIsReady", ready}};
        IncentivizedVideoAdStart();
        EXPECT_THAT(VideoOutcome(), ElementsAre(false, false, true));
        EXPECT_EQ(g_nIncentivizedAdRewardAmount, 0);
    }
}

TEST_F(Launched, AVideoEndsWithItsFirstOutcome) {
    m_host.answers = {{"CheckReachability", 1}, {"IncentivizedVideoIsReady", true}};
    g_nCreditsAvailable = 777;
    IncentivizedVideoAdStart();
    EXPECT_THAT(m_host.TakeCalls(), testing::Contains("JovAppLovinAds.IncentivizedVideoShow()"));
    EXPECT_THAT(VideoOutcome(), ElementsAre(false, false, false));
    // The reward is set when the video starts, before its outcome is known.
    EXPECT_EQ(g_nIncentivizedAdRewardAmount, 5000);

    CJovAds::CallVideoCancelledCallback();
    // Comes after the cancellation and must change nothing: no second flag and no second event.
    CJovAds::CallVideoDoneCallback();
    EXPECT_THAT(VideoOutcome(), ElementsAre(false, true, false));
    EXPECT_THAT(TakeEvents(), ElementsAre("IncentivizedAd_AppLovin_Cancelled"));

    // The test changed the credits without saving them, so 777 in the backup shows that the video
    // code saved the player.
    ASSERT_TRUE(CSettings().LoadBinary("backup_ud.dat"));
    EXPECT_EQ(g_nCreditsAvailable, 777);
}

// The first update starts the minute, and 25 seconds later 35 are left. Going back one second to
// 24 ends free play for good, as moving on to 30 does not revive it.
TEST_F(Launched, FreePlayCountsDownAndEndsWhenTheClockGoesBack) {
    g_pAppcelerator->m_dwFreePlayTime = 60;
    for (const auto& [seconds, remaining] : {std::pair(0, 60), {25, 35}, {24, 0}, {30, 0}}) {
        SetClock(kNow + seconds);
        UpdateFreePlayTimer();
        EXPECT_EQ(g_dwFreePlayTimeRemaining, remaining) << seconds;
    }
}

} // namespace
