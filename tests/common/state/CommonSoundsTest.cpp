/*
 * Checks that the lobby music can be started and unloaded repeatedly.
 */
#include "framework/audio/JovSound.h"
#include "platform/audio/CkAudio.h"
#include "tests/support/SampleAssets.h"
#include "tests/support/StateTest.h"

TEST(CommonSounds, TheLobbyMusicPlaysAgainAfterAVisitToAMachine) {
    const CSampleAssets assets;
    assets.Tone("assets/vq/sounds/ui_casino_slow.ogg", 1);
    CkSetDefaultOutput(CkOutput::kSilent);
    SetAppFolders();
    InitGlobalSounds();
    const CJovSound* music = g_pSoundList[kCommonSound_LobbyMusic];
    ASSERT_NE(music, nullptr);

    // The pointer is fetched once, so the second round also shows that unloading leaves the sound
    // in the list usable.
    for (int visit = 0; visit < 2; ++visit) {
        PlayMenuMusic();
        EXPECT_TRUE(music->IsPlaying());
        UnloadMenuMusic();
        EXPECT_FALSE(music->IsPlaying());
    }
}
