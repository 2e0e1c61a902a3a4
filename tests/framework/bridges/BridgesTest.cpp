/*
 * Checks the bridges that carry calls between the game's classes and the host, which a fake
 * replaces. The fake records outgoing calls, gives prepared answers and lets a test call natives
 * as the host would. Such native calls come from another thread, and their outcomes wait for a
 * scheduler tick before they reach a callback or a status field. Provider flags, callbacks and
 * switches are static, so tests set the ones they rely on.
 */
#include "framework/bridges/JovAds.h"
#include "framework/bridges/JovAnalytics.h"
#include "framework/bridges/JovGameNetwork.h"
#include "framework/bridges/JovKeychain.h"
#include "framework/bridges/JovSocial.h"
#include "framework/bridges/JovStore.h"
#include "framework/core/JovLib.h"
#include "framework/net/JovReachability.h"
#include "platform/engine/Scheduler.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Bridges : public testing::Test {
protected:
    // Joins at once, so the native has returned before the test goes on, and the references
    // captured by the lambda stay valid throughout.
    void AnswerFromAnotherThread(const std::string& native, const std::vector<hostcall::Value>& arguments = {}) {
        std::thread([&] { host.CallNative(native, arguments); }).join();
    }

    // A tick of zero length runs what is waiting for the main loop without letting time pass.
    static void RunFrame() { engine::Scheduler::shared().tick(0); }

    CFakeHost host;
};

TEST_F(Bridges, OnlyEnabledAdProvidersReachTheHost) {
    CJovAds::Init(0x3FF);
    // Init drops the bits of providers that are not supported: of the ten bits in 0x3FF, only 1,
    // 3, 7 and 8 remain.
    EXPECT_EQ(CJovAds::s_nInitFlags, 0x18A);

    CJovAds::Init(kJovAdProvider_AppLovin);
    CJovAds::MillennialInterstitialShow();
    CJovAds::SetMillennialApID("id");
    EXPECT_FALSE(CJovAds::MillennialIncentivizedVideoIsReady());
    // Answered with true without asking the host, as the empty list of calls below confirms.
    EXPECT_TRUE(CJovAds::AppLovinInterstitialIsReady());
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

TEST_F(Bridges, AdNativesAreRegisteredWheneverTheProviderChanges) {
    CJovAds::Init(kJovAdProvider_AppLovin | kJovAdProvider_Millennial);
    CJovAds::AppLovinIncentivizedVideoCache();
    CJovAds::MillennialInterstitialIsReady();
    CJovAds::AppLovinIncentivizedVideoShow();
    CJovAds::MillennialInterstitialCache();
    CJovAds::AppLovinIncentivizedVideoIsReady();
    // Registration happens lazily and is remembered for one provider at a time. Asking Millennial
    // whether it is ready does not switch providers, so the AppLovin show after it needs no new
    // registration; caching for Millennial does switch, and the last AppLovin call has to register
    // again.
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("JovAppLovinAds: 5 natives", "JovAppLovinAds.IncentivizedVideoCache()",
                            "JovMillennialAds.InterstitialIsReady()", "JovAppLovinAds.IncentivizedVideoShow()",
                            "JovLibHelper.CallGC()", "JovMillennialAds: 5 natives",
                            "JovMillennialAds.InterstitialCache()", "JovAppLovinAds: 5 natives",
                            "JovAppLovinAds.IncentivizedVideoIsReady()"));
}

TEST_F(Bridges, AVideosOutcomeArrivesOnTheMainLoopOnce) {
    // Static, so that the lambda can count without capturing anything.
    static int outcomes = 0;
    CJovAds::RegisterNativeCallbacks(kJovAdProvider_AppLovin);
    CJovAds::SetVideoDoneCallback([] {
        ++outcomes;
        // Clears the callbacks from inside one of them. Three outcomes are waiting by then, but
        // once this has run the rest find no receiver, so the count stays at 1.
        CJovAds::ClearAdCallbacks();
    });
    AnswerFromAnotherThread("CallVideoErrorCallback");
    AnswerFromAnotherThread("CallVideoDoneCallback");
    AnswerFromAnotherThread("CallVideoDoneCallback");
    EXPECT_EQ(outcomes, 0);
    RunFrame();
    EXPECT_EQ(outcomes, 1);
}

TEST_F(Bridges, APurchasesOutcomeArrivesOnTheMainLoop) {
    // Callbacks are delivered only while a store exists, so the object is needed although just
    // static members are called.
    const CJovStore store;
    std::string bought;
    CJovStore::SetBuyProductCallback(&bought, [](void* log, const char* id, int status) {
        *static_cast<std::string*>(log) += JovFormat("%s %d;", id, status);
    });
    CJovStore::InitStore("key");
    CJovStore::PurchaseItem("a");
    AnswerFromAnotherThread("BuyProductCallback", {"a", int32_t{kJovPurchase_Cancelled}});
    // The native call has already returned here, but the result becomes visible only with the next
    // frame.
    EXPECT_FALSE(CJovStore::m_bTransactionComplete);
    RunFrame();
    EXPECT_TRUE(CJovStore::m_bTransactionComplete);
    EXPECT_EQ(CJovStore::m_nTransactionStatus, kJovPurchase_Cancelled);

    // A new purchase resets both fields, so the cancelled status of the first item cannot be taken
    // for the answer to the second.
    CJovStore::PurchaseItem("b");
    EXPECT_FALSE(CJovStore::m_bTransactionComplete);
    EXPECT_EQ(CJovStore::m_nTransactionStatus, kJovPurchase_Waiting);
    // A restored product is reported through the buy callback too, with status 1, where the
    // cancelled one gave 2.
    AnswerFromAnotherThread("RestoreProductCallback", {"b"});
    RunFrame();
    EXPECT_EQ(bought, "a 2;b 1;");
}

TEST_F(Bridges, AnAnswerThatOutlivesTheStoreReachesNobody) {
    bool heard = false;
    {
        // The inner scope ends the store's life after the answer has been queued and before the
        // frame that would deliver it. Without a check at delivery, the callback would run for a
        // store that is gone.
        const CJovStore store;
        CJovStore::SetConsumeProductCallback(&heard,
                                             [](void* flag, const char*, bool) { *static_cast<bool*>(flag) = true; });
        CJovStore::InitStore("key");
        AnswerFromAnotherThread("ConsumeProductCallback", {"a", true});
    }
    RunFrame();
    EXPECT_FALSE(heard);
}

TEST_F(Bridges, AnalyticsThatAreSwitchedOffSendNothing) {
    CJovAnalytics analytics;
    JovLib::g_bDisableAnalytics = true;
    EXPECT_FALSE(analytics.init("key"));
    analytics.logEvent("Spin");
    analytics.logEventWithParam("Spin", "a", "b");
    EXPECT_THAT(host.TakeCalls(), IsEmpty());

    JovLib::g_bDisableAnalytics = false;
    EXPECT_TRUE(analytics.init("key"));
    // The event text is formatted first and then cut to 255 characters, so 45 of the 300 are lost.
    analytics.logEvent("%s", std::string(300, 'e').c_str());
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("JovLibHelper.InitAnalytics(key)", "JovLibHelper.LogEvent(" + std::string(255, 'e') + ")"));
}

TEST_F(Bridges, SharingPreparesItsTexts) {
    // Only the space is encoded; the = and & that separate the fields have to survive.
    CJovSocial::SendFacebook("name=Play it&x=1");
    // A null attachment reaches the host as an empty text.
    CJovSocial::SendEmail("subject", "body", nullptr);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("JovLibHelper.SendFacebook(name=Play%20it&x=1)",
                                              "JovLibHelper.SendEmail(subject, body, )"));
}

TEST_F(Bridges, AnUnknownKindOfConnectionIsNone) {
    // Each pair holds the host's answer and the kind expected from it: 2 passes through, while 3
    // and -1 become 0.
    for (const auto& [answer, kind] : {std::pair(2, 2), {3, 0}, {-1, 0}}) {
        host.answers["CheckReachability"] = answer;
        EXPECT_EQ(CheckReachability(), kind);
    }
}

TEST_F(Bridges, WhatThePlatformLacksIsLogged) {
    const CDocumentsFolder folder;
    JovLib::g_nLogLevel = kJovLog_Plain;
    CJovAds::Init(kJovAdProvider_Millennial);
    // AppLovin is not enabled here, so this request is dropped without a message.
    CJovAds::RequestBanner(kJovAdProvider_AppLovin, "id");
    CJovAds::RequestVideo(kJovAdProvider_Millennial, "id");
    CJovAds::RequestBanner(kJovAdProvider_Millennial, "id");
    EXPECT_FALSE(CJovGameNetwork::IsLoggedIn());
    EXPECT_FALSE(CJovKeychain().WriteKeyPairString("key", "value"));
    JovLib::g_bDisableKeychain = true;
    EXPECT_FALSE(CJovKeychain().DeleteKeyPair("key"));
    JovDebugShutdown();

    // The log adds no line feeds of its own, so the last two messages run together. Deleting with
    // the keychain switched off fails silently and leaves no text.
    EXPECT_EQ(folder.Read(folder.Files().at(0)),
              "Need to implement CJovAds::RequestBanner(kJovAdProvider_Millennial)\n"
              "Need to implement CJovGameNetwork::IsLoggedIn()"
              "CJovKeychain::WriteKeypairString() not available on current platform.");
}

} // namespace
