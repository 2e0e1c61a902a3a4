/*
 * Drives the application through launch, frames, pauses and purchases against a fake host with
 * silent audio, and checks the files, the clock, the host's calls and the credits that result.
 */
#include "app/GameApplication.h"

#include "framework/bridges/JovStore.h"
#include "framework/core/JovTime.h"
#include "platform/audio/CkAudio.h"
#include "platform/engine/Director.h"
#include "state/Globals.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Frames.h"
#include "tests/support/SampleAssets.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;

namespace {

class GameApplication : public testing::Test {
protected:
    // This body runs after `m_app` has been constructed, so the assets are in place for `launch`
    // but not for the application's constructor.
    GameApplication() {
        CkSetDefaultOutput(CkOutput::kSilent);
        m_assets.Picture("assets/vq/images/hi/ui_splash_screen.png");
        m_assets.Font("assets/vq/fonts/calibri_bold_white_32.fnt");
    }

    CDocumentsFolder m_documents;
    CSampleAssets m_assets;
    CFakeHost m_host;
    // Declared last, so it is built after the folder, the assets and the host, and destroyed
    // before them.
    CGameApplication m_app;
};

TEST_F(GameApplication, GoingToTheBackgroundBeforeLaunchWritesNothing) {
    m_app.enterBackground();
    EXPECT_THAT(m_documents.Files(), testing::IsEmpty());
}

TEST_F(GameApplication, GoingToTheBackgroundSavesAndStopsTheClock) {
    ASSERT_TRUE(m_app.launch());
    RunFrames(70);
    EXPECT_EQ(GetTimeInSeconds(), 1u);

    m_app.enterBackground();
    EXPECT_THAT(m_documents.Files(), testing::IsSupersetOf({"ud.dat", "backup_ud.dat", "sg.dat", "rg.dat"}));
    // The 70 frames before the pause and the 60 after it make the two seconds expected at the end;
    // these 120 must add nothing.
    RunFrames(120);
    EXPECT_EQ(GetTimeInSeconds(), 1u);

    m_app.enterForeground();
    EXPECT_TRUE(g_bAppEnteredForeground);
    RunFrames(60);
    EXPECT_EQ(GetTimeInSeconds(), 2u);
}

TEST_F(GameApplication, APurchaseIsCreditedOnlyOnceItIsConsumed) {
    constexpr char kPack[] = "com.quorvanegame.zendara.acoin1";
    ASSERT_TRUE(m_app.launch());
    const uint64_t before = g_nCreditsAvailable;

    CJovStore::ProductBuyCallback(kPack, kJovPurchase_Cancelled);
    // Taking the calls here also separates the two steps: a cancelled purchase must not mention
    // the pack to the host, a completed one must.
    EXPECT_THAT(m_host.TakeCalls(), testing::Not(Contains(HasSubstr(kPack))));
    CJovStore::ProductBuyCallback(kPack, kJovPurchase_Purchased);
    EXPECT_THAT(m_host.TakeCalls(), Contains(HasSubstr(kPack)));

    // A failed consumption leaves the balance alone even though the purchase went through; the
    // credits come with the successful one.
    CJovStore::ConsumeProductCallback(kPack, false);
    EXPECT_EQ(g_nCreditsAvailable, before);
    CJovStore::ConsumeProductCallback(kPack, true);
    EXPECT_EQ(g_nCreditsAvailable, before + 2'000'000);
}

} // namespace
