/*
 * Plays the whole start of the game, from the preload screen through the logo to the lobby, and
 * the two ways it can differ: with the player's own music on and with a picture missing. The files
 * a test needs are added or removed before Show, because loading begins with the preload screen.
 * Progress is read from the texts on screen and from the running screen.
 */
#include "ShellTest.h"

#include "framework/audio/JovSoundManager.h"
#include "shell/SceneLogo.h"
#include "shell/ScenePreload.h"

#include <filesystem>

namespace {

using Startup = CShellTest;

TEST_F(Startup, RunsItsStepsInTurnAndEndsInTheLobby) {
    m_assets.Tone(AppSound("ui_casino_slow.ogg"), 0.1);
    Show(CScenePreload::scene());

    std::vector<std::string> statuses;
    const int preloadFrames = RunUntil([&] {
        // The logo is looked for first, since the texts read below are those of the preload
        // screen.
        if (dynamic_cast<CSceneLogo*>(CScreen::Running()))
            return true;
        // A status stays up for many frames and is noted only when it changes, so each step is
        // listed once.
        if (const std::string status = ShownTexts().front(); statuses.empty() || statuses.back() != status)
            statuses.push_back(status);
        return false;
    });
    EXPECT_THAT(statuses, testing::ElementsAre("Please wait...", "Reading Data...", "Cleaning Up...",
                                               "Checking Store...", "Initializing...", "Preparing Casino..."));
    EXPECT_NEAR(preloadFrames, 3.5 * 60 + 9, 2);
    EXPECT_EQ(g_sScoreCardStats.launches, 1);
    EXPECT_THAT(ShownTexts(), testing::Contains(testing::StartsWith("Zendara v")));

    EXPECT_NEAR(FramesUntil(kScene_Lobby), 4.4 * 60 + 5, 3);
    EXPECT_FALSE(m_director.isInTransition());
    EXPECT_TRUE(g_pSoundList[kCommonSound_LobbyMusic]->IsPlaying());
    EXPECT_FALSE(CStartupScreen::HasFailed());
}

TEST_F(Startup, TheJingleYieldsToThePlayersOwnMusic) {
    m_assets.Tone(AppSound("ui_logo.ogg"), 0.5);
    g_bExternalAudioPlaying = true;
    Show(CScenePreload::scene());
    RunFrames(35);

    const CJovSoundManager* sounds = CJovSoundManager::SharedSoundManager();
    const CJovSound* jingle = sounds->Find(AppSound("ui_logo.ogg").c_str());
    ASSERT_NE(jingle, nullptr);
    // The jingle is not skipped: it plays on while both mixers are at 0.
    EXPECT_TRUE(jingle->IsPlaying());
    EXPECT_EQ(sounds->GetMixerVolume(kMixer_Sfx), 0);
    EXPECT_EQ(sounds->GetMixerVolume(kMixer_Music), 0);
}

TEST_F(Startup, AMissingPictureStopsItWhereTheHostCanSee) {
    std::filesystem::remove(m_assets.Path(AppImage("ui_quorvane_logo_center.png")));
    Show(CScenePreload::scene());
    // Greater than 0 means that the failure came after some frames, neither at once nor never,
    // which would give -1.
    EXPECT_GT(RunUntil(CStartupScreen::HasFailed), 0);
    EXPECT_EQ(FramesUntil(kScene_Lobby), -1);
    EXPECT_THAT(engine::files::missing(), testing::Contains(testing::EndsWith("ui_quorvane_logo_center.png")));
}

} // namespace
