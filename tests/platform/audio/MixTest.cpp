// What the kit really puts out, heard through its loopback device.
#include "platform/audio/CkAudio.h"
#include "platform/audio/CkMixer.h"
#include "platform/audio/CkSound.h"
#include "tests/support/SampleAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// One update's worth of sound at 60 updates a second, so that the sound heard and the kit's clock
// advance together.
constexpr int kFramesPerUpdate = kCkLoopbackRate / 60;
// The peak of a tone at full volume. The volume checks derive from it: 0.5 * 0.5 = 0.25, and
// halved again 0.125.
constexpr double kToneLevel = 0.5;

// The left channel, from -1 to 1.
using Wave = std::vector<double>;

// Alternates CkRender and CkUpdate, so 60 updates are one second of sound. The samples are
// interleaved stereo, hence the doubled buffer and the step of two that keeps the left one.
Wave Listen(int updates) {
    Wave wave;
    for (int i = 0; i < updates; ++i) {
        std::vector<int16_t> samples(kFramesPerUpdate * 2);
        CkRender(samples);
        CkUpdate(1.0f / 60);
        for (size_t at = 0; at < samples.size(); at += 2)
            wave.push_back(samples[at] / 32768.0);
    }
    return wave;
}

double Peak(std::span<const double> wave) {
    const auto [low, high] = std::ranges::minmax(wave);
    return std::max(-low, high);
}

// After the mixer's short ramp from one volume to the next.
double SettledLevel() {
    // These two updates are thrown away. A call uses up four in all, 1/15 s of the sounds being
    // played, which the tone lengths below have to allow for.
    Listen(2);
    return Peak(Listen(2));
}

class Mix : public testing::Test {
protected:
    Mix() { CkInit({CkOutput::kLoopback}); }
    ~Mix() override { CkShutdown(); }

    std::unique_ptr<CkSound> MakeTone(double seconds, int channels = 2) {
        m_assets.Tone("tone.ogg", seconds, channels);
        return CkSound::newStreamSound(m_assets.Path("tone.ogg").c_str());
    }

    CSampleAssets m_assets;
};

TEST_F(Mix, ASoundIsHeardForItsLengthAndThenStops) {
    for (const int channels : {1, 2}) {
        const auto sound = MakeTone(2, channels);
        EXPECT_EQ(sound->getLength(), 88200);
        EXPECT_FLOAT_EQ(sound->getLengthMs(), 2000);
        sound->play();
        // 90 of the 120 updates in two seconds give 1500 ms; 29 more stop one short of the end.
        // SettledLevel's two discarded updates then cross it.
        Listen(90);
        EXPECT_NEAR(sound->getPlayPositionMs(), 1500, 5);
        EXPECT_GT(Peak(Listen(29)), 0.2);
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_LT(SettledLevel(), 0.001);
        EXPECT_FALSE(sound->isPlaying());
    }
}

TEST_F(Mix, ALoopHasNoSeam) {
    const auto sound = MakeTone(4400.0 / kCkLoopbackRate); // 44 whole periods
    sound->setLoopCount(CkSound::kLoopForever);
    sound->play();
    Listen(1);
    const Wave wave = Listen(180);
    constexpr size_t kPeriod = 100;
    // A join out of phase would show as a frame unlike the one 100 earlier. Starting at kPeriod
    // keeps the unsigned index from wrapping.
    for (size_t at = kPeriod; at < wave.size(); ++at)
        ASSERT_NEAR(wave[at], wave[at - kPeriod], 0.1) << "at frame " << at;
    // Silence would pass the comparison too, so the tone must still be there.
    EXPECT_NEAR(Peak(std::span(wave).last(kPeriod)), kToneLevel, 0.05);
}

TEST_F(Mix, VolumesMultiplyAndMuteWhatIsAlreadyPlaying) {
    const auto sound = MakeTone(1);
    CkMixer* mixer = CkMixer::newMixer("Sfx");
    sound->setMixer(mixer);
    sound->play();
    mixer->setVolume(0.5f);
    EXPECT_NEAR(SettledLevel(), kToneLevel / 2, 0.02);
    sound->setVolume(0.5f);
    EXPECT_NEAR(SettledLevel(), kToneLevel / 4, 0.02);
    CkMixer::getMaster()->setVolume(0);
    EXPECT_LT(SettledLevel(), 0.001);
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(Mix, SuspendingHoldsEverySoundAndResumingLeavesAPausedOnePaused) {
    const auto sound = MakeTone(0.5);
    sound->play();
    Listen(10);
    const int position = sound->getPlayPosition();
    CkSuspend();
    EXPECT_LT(SettledLevel(), 0.001);
    // With SettledLevel this makes 64 updates, more than twice the 30 that the tone lasts, so a
    // position that still ran would show.
    Listen(60);
    EXPECT_EQ(sound->getPlayPosition(), position);

    sound->setPaused(true);
    CkResume();
    EXPECT_LT(SettledLevel(), 0.001);
    sound->setPaused(false);
    EXPECT_NEAR(SettledLevel(), kToneLevel, 0.03);
}

TEST_F(Mix, MusicGoesOnAfterALongStall) {
    const auto sound = MakeTone(3);
    sound->play();
    // Two seconds of two channels, pulled in one call with no CkUpdate between.
    std::vector<int16_t> twoSeconds(kCkLoopbackRate * 4);
    CkRender(twoSeconds);
    EXPECT_NEAR(SettledLevel(), kToneLevel, 0.03);
}

TEST_F(Mix, WithoutOutputSoundsKeepTimeByTheUpdates) {
    CkShutdown();
    CkInit({CkOutput::kSilent});
    const auto sound = MakeTone(0.51);
    // One repeat makes 1.02 s: 61 updates reach 1.017 s and the 62nd passes the end.
    sound->setLoopCount(1);
    sound->play();
    EXPECT_EQ(Peak(Listen(61)), 0);
    EXPECT_TRUE(sound->isPlaying());
    Listen(1);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(Mix, DamagedFilesGiveNoSound) {
    ASSERT_TRUE(MakeTone(3));
    const std::string path = m_assets.Path("tone.ogg");
    // One byte short at first, then three quarters of the size before, down to 1 byte, where 1 * 3
    // / 4 gives 0 and ends the loop.
    for (auto size = std::filesystem::file_size(path) - 1; size > 0; size = size * 3 / 4) {
        std::filesystem::resize_file(path, size);
        EXPECT_FALSE(CkSound::newStreamSound(path.c_str())) << size << " bytes";
    }
    std::ofstream(path) << std::string(5000, '\x04');
    EXPECT_FALSE(CkSound::newStreamSound(path.c_str()));
    EXPECT_FALSE(CkSound::newStreamSound(m_assets.Path("absent.ogg").c_str()));
    EXPECT_FALSE(CkSound::newStreamSound(m_assets.Path("").c_str()));
}

TEST_F(Mix, ASoundThatOutlivesTheKitIsHarmless) {
    const auto sound = MakeTone(1);
    sound->setMixer(CkMixer::newMixer("Music"));
    sound->play();
    CkShutdown();
    // Must do nothing now. The sound is destroyed later still, and the fixture then calls
    // CkShutdown a second time.
    sound->play();
    EXPECT_FALSE(sound->isPlaying());
}

TEST(SoundCard, WithoutOneSoundsStillPlayToTheirEnd) {
    // Leaves OpenAL Soft without a device, so it has to be set before CkInit opens one.
    setenv("ALSOFT_DRIVERS", "none", 1);
    const CSampleAssets assets;
    assets.Tone("tone.ogg", 0.1);
    CkInit({CkOutput::kDevice});
    const auto sound = CkSound::newStreamSound(assets.Path("tone.ogg").c_str());
    sound->play();
    // Without CkRender the updates alone carry the clock, to 0.09 s and then to 0.11 s of a 0.1 s
    // tone.
    CkUpdate(0.09f);
    EXPECT_TRUE(sound->isPlaying());
    CkUpdate(0.02f);
    EXPECT_FALSE(sound->isPlaying());
    CkShutdown();
}

} // namespace
