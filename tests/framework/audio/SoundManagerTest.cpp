/*
 * Plays sounds through the shared sound manager and checks sharing, pausing, mixers and streaming.
 * The fixture writes a short tone as an asset; a test then calls Start, which picks the output
 * before Init, and works through handles or the manager itself. The silent output serves tests of
 * state, the loopback one tests that listen to rendered samples.
 */
#include "framework/audio/JovSoundManager.h"
#include "framework/audio/SoundHandle.h"
#include "platform/audio/CkAudio.h"
#include "platform/engine/Files.h"
#include "tests/support/Frames.h"
#include "tests/support/SampleAssets.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr char kTone[] = "assets/tone.ogg";

// Judges by the peak of the second block; a peak of 1000 or less counts as silence.
bool IsAudible() {
    std::array<int16_t, 2048> samples;
    CkRender(samples); // lets a change of volume settle
    CkRender(samples);
    return std::ranges::max(samples) > 1000;
}

class SoundManager : public testing::Test {
protected:
    SoundManager() { m_assets.Tone(kTone, 0.51); }
    // The manager outlives the fixture, so it is shut down here to let the next test begin with
    // its own Init.
    ~SoundManager() override { m_sounds.Shutdown(); }

    void Start(CkOutput output) {
        CkSetDefaultOutput(output);
        m_sounds.Init();
    }

    CSampleAssets m_assets;
    CJovSoundManager& m_sounds = *CJovSoundManager::SharedSoundManager();
};

TEST_F(SoundManager, SharesASoundByNameUntilItsLastHolderLetsGo) {
    Start(CkOutput::kSilent);
    CSoundHandle first(kTone);
    CSoundHandle second(kTone, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());

    // Copied, because the name is still needed after the last handle has let the sound go.
    const std::string name = first.Get()->GetName();
    first.Reset();
    EXPECT_EQ(m_sounds.FindIndex(name.c_str()), 0);
    second = {};
    EXPECT_EQ(m_sounds.Find(name.c_str()), nullptr);
    m_sounds.Play(name.c_str(), false);
}

TEST_F(SoundManager, AMissingSoundIsReportedAndSilent) {
    Start(CkOutput::kSilent);
    const CSoundHandle sound("assets/absent.ogg");
    sound.Play(true);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_THAT(engine::files::missing(), testing::ElementsAre(testing::EndsWith("assets/absent.ogg")));
}

TEST_F(SoundManager, FramesDriveTheKitExceptWhilePaused) {
    Start(CkOutput::kSilent);
    const CSoundHandle sound(kTone);
    sound.Play();
    m_sounds.Pause();
    RunFrames(100);
    m_sounds.Resume();
    // At sixty frames a second a tone of 0.51 seconds needs 30.6 frames, so 31; the 100 paused
    // frames must not count.
    EXPECT_EQ(RunUntil([&] { return !sound.IsPlaying(); }), 31);
}

TEST_F(SoundManager, EffectsPlayFromMemoryOnTheirOwnMixerOnceTheMasterIsUp) {
    Start(CkOutput::kLoopback);
    const CSoundHandle effect(kTone);
    // Emptying the file after the handle has loaded it shows that playing needs only the copy in
    // memory.
    std::filesystem::resize_file(m_assets.Path(kTone), 0);
    effect.Play(true);
    EXPECT_FALSE(IsAudible());
    m_sounds.SetMixerVolume(kMixer_Master, 1);
    m_sounds.SetMixerVolume(kMixer_Music, 0);
    EXPECT_TRUE(IsAudible());
    effect.Stop();
    EXPECT_FALSE(IsAudible());
    effect.Play();
    EXPECT_TRUE(IsAudible());
    m_sounds.SetMixerVolume(kMixer_Sfx, 0);
    EXPECT_FALSE(IsAudible());
}

TEST_F(SoundManager, StreamsTheMusicOfADownloadedMachine) {
    Start(CkOutput::kLoopback);
    m_sounds.SetMixerVolume(kMixer_Master, 1);
    // With effects muted, whatever is heard must come through the music mixer.
    m_sounds.SetMixerVolume(kMixer_Sfx, 0);
    m_assets.Tone("documents/assets/tz/loop.ogg", 0.5);
    const CSoundHandle music(m_assets.Path("documents/assets/tz/loop.ogg"), true);
    music.Play(true);
    EXPECT_TRUE(IsAudible());

    m_assets.Tone("stray.ogg", 0.1);
    // The file exists, yet a stream is refused under this bare name.
    EXPECT_EQ(m_sounds.Create("stray.ogg", true), nullptr);
}

} // namespace
