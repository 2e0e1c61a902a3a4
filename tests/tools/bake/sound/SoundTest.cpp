/*
 * Tests the sound baker mostly by ear: a recipe is baked to Ogg Vorbis bytes, Hear decodes them
 * again, and the tests measure the samples for level, length and clean ends. Scale, note, track
 * and naming rules are tested directly, without the encoder in between. The last test feeds in
 * words that have to be refused.
 */
#include "tools/bake/sound/Sound.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/sound/Cues.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace bake;
using namespace bake::sound;

namespace {

// Decodes with the library that the game plays through.
Samples Hear(const SSoundRecipe& recipe) {
    // The file reads straight from this buffer, so the buffer has to live until ov_clear closes
    // the file.
    std::vector<unsigned char> bytes = BakeSound(recipe);
    OggVorbis_File file;
    if (ov_open(fmemopen(bytes.data(), bytes.size(), "rb"), &file, nullptr, 0) != 0) {
        ADD_FAILURE() << recipe.name << " does not open";
        // One silent sample instead of none, so that callers may still use front(), back() and
        // minmax.
        return {0};
    }
    Samples samples;
    float** channels = nullptr;
    // Zero means the end and a negative count an error; both stop the loop. Only the first channel
    // is kept.
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;)
        samples.insert(samples.end(), channels[0], channels[0] + count);
    ov_clear(&file);
    return samples;
}

// The largest jump between neighbouring samples, or 0 when there are fewer than two.
float SteepestStep(std::span<const float> samples) {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(Synthesiser, GivesTheSameBytesEveryTimeAndAnotherTuneForAnotherName) {
    // Nothing but the name differs between the two recipes, so the name alone has to change the
    // result.
    const auto first = BakeSound({.name = "tz_reel_spin_01.ogg"});
    EXPECT_EQ(first, BakeSound({.name = "tz_reel_spin_01.ogg"}));
    EXPECT_NE(first, BakeSound({.name = "tz_reel_spin_02.ogg"}));
}

TEST(Synthesiser, EveryCueIsAsLoudAsItShouldBeAndEndsWithoutAClick) {
    const struct {
        const char* key;
        const char* instrument;
    } bands[] = {{"A major", "marimba"}, {"G# hijaz", "sitar"}, {"E minor pentatonic", "flute"}};
    for (const SCue& cue : AllCues()) {
        for (const auto& [key, instrument] : bands) {
            SCOPED_TRACE(std::string(cue.name) + " on " + instrument);
            const Samples samples = Hear({.name = "any.ogg",
                                          .kind = std::string(cue.name),
                                          .key = key,
                                          .instrument = instrument,
                                          .seconds = std::min(cue.seconds, 8.0)});
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_LT(std::max(-lowest, highest), 0.9);
            EXPECT_NEAR(Loudness(samples), cue.loudness, 1.5);
            // A loop jumps from its last sample to its first, which may be no steeper than the
            // wave already is just before the end, plus 0.02. Any other cue has to finish close to
            // silence.
            if (cue.loops)
                EXPECT_NEAR(samples.back(), samples.front(), SteepestStep(std::span(samples).last(64)) + 0.02);
            else
                EXPECT_NEAR(samples.back(), 0, 0.005);
        }
    }
}

TEST(Synthesiser, MusicLastsWholeBarsAndRingsOnAcrossItsSeam) {
    const Samples samples = Hear({.name = "tz_bonus_loop.ogg", .instrument = "strings", .tempo = 120, .seconds = 15});
    // At 120 beats a minute 15 seconds are 30 beats; the tune is rounded up to 32, which is 16
    // seconds.
    ASSERT_EQ(samples.size(), SampleCount(16));
    EXPECT_GT(Loudness(std::span(samples).last(SampleCount(0.2))), Loudness(samples) - 20);

    CTrack track;
    // Looping 1.5 seconds at 1 second folds the last half second onto the start: 0.25 + 0.25 = 0.5
    // in front, while the end keeps its 0.25.
    track.Add(0, Samples(SampleCount(1.5), 0.25f));
    track.Loop(1);
    EXPECT_EQ(track.GetSamples().front(), 0.5f);
    EXPECT_EQ(track.GetSamples().back(), 0.25f);
}

TEST(Synthesiser, PlaysInTune) {
    const CScale scale("D dorian");
    // Steps count from 0 at the D below: D E F G A makes step 4 the A of 440 Hz, and two steps
    // down from D is B.
    EXPECT_NEAR(scale.Hertz(4), 440, 0.01);
    EXPECT_NEAR(scale.Hertz(-2), 246.94, 0.01);
    for (const char* name : {"marimba", "chip"}) {
        const Samples note = PlayNote(FindInstrument(name), 440, 0.6);
        int periods = 0;
        // Counts upward zero crossings over half a second, and 440 Hz for 0.5 s gives 220. The
        // window may cut a period at its edges, hence the tolerance of 1.
        for (std::size_t i = SampleCount(0.1); i < SampleCount(0.6); ++i)
            periods += note[i - 1] < 0 && note[i] >= 0;
        EXPECT_NEAR(periods, 220, 1) << name;
    }
}

TEST(Synthesiser, TellsTheKindFromTheName) {
    // Several names contain a shorter word that would give another kind: "respin" holds "spin",
    // and "evil_queen" holds "queen". The more specific word has to win.
    const std::pair<const char*, const char*> cases[] = {
        {"tz_reel_spin_03.ogg", "spin"},     {"tz_respin_03.ogg", "free_spin"},
        {"tz_sym_bonus.ogg", "fanfare"},     {"ik_sym_evil_queen.ogg", "jingle"},
        {"ik_sym_queen.ogg", "small_win"},   {"blq_sym_05_beach_ball.ogg", "jingle"},
        {"cq_bonus_pick_empty.ogg", "lose"}, {"ev_bonus_wheel_spin.ogg", "wheel_spin"},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(KindFromName(name), kind) << name;
}

TEST(Synthesiser, RefusesWhatItDoesNotKnow) {
    EXPECT_THROW(BakeSound({.name = "a.ogg", .kind = "thunder"}), CBakeError);
    EXPECT_THROW(BakeSound({.name = "a.ogg", .key = "H major"}), CBakeError);
    EXPECT_THROW(BakeSound({.name = "a.ogg", .instrument = "kazoo"}), CBakeError);
}

} // namespace
