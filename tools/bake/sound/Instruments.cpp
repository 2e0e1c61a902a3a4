/*
 * Synthesises single notes from the overtones listed for each instrument. PlayNote sizes the
 * buffer, evens out the loudness and picks one of two kinds of voice: struck instruments sum a
 * dying sine for each overtone, while sustained ones read one stored period of their wave over and
 * over. Voices add to the buffer rather than overwrite it, which lets a second, detuned one be
 * laid over the first. ShapeEnds comes last, since it scales everything already there.
 */
#include "tools/bake/sound/Instruments.h"

#include "tools/bake/sound/Named.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double kMiddleC = 261.63;
// Overtones at or above this many hertz are left out of both kinds of voice.
constexpr double kHighestOvertone = 8500;
// The share of its starting level that a ringing sine has left after its `ring` time, which is 60
// decibels down.
constexpr double kDiedAway = 0.001;

// clang-format off
constexpr SInstrument kInstruments[] = {
    {.name = "marimba", .levels = {1, 0.35, 0.08}, .ratios = {1, 4, 9.9}, .ring = 1.1, .damping = 0.9,
     .attack = 0.002, .release = 0.5},
    {.name = "vibes", .levels = {1, 0.22, 0.04}, .ratios = {1, 4, 10}, .ring = 3, .damping = 0.8,
     .release = 0.45, .chorus = 0.004},
    {.name = "bell", .levels = {1, 0.4, 0.22, 0.12, 0.06}, .ratios = {1, 2, 3.01, 4.17, 5.43}, .ring = 2.6,
     .damping = 0.45, .attack = 0.002, .release = 0.8, .chorus = 0.002, .transpose = 2},
    {.name = "musicbox", .levels = {1, 0.1, 0.16}, .ratios = {1, 2, 6.27}, .ring = 2.2, .damping = 1.1,
     .attack = 0.001, .release = 0.7, .transpose = 2},
    {.name = "steeldrum", .levels = {1, 0.8, 0.35, 0.2, 0.06}, .ratios = {1, 2.003, 3.01, 3.98, 5.1}, .ring = 1.3,
     .damping = 0.25, .attack = 0.009, .release = 0.4, .chorus = 0.005},
    {.name = "harp", .levels = {1, 0.45, 0.22, 0.08, 0.06, 0.03}, .ring = 2.4, .damping = 0.6, .attack = 0.004,
     .release = 0.6},
    {.name = "guitar", .levels = {1, 0.7, 0.45, 0.22, 0.04, 0.12, 0.1, 0.05}, .ring = 2.2, .damping = 0.45,
     .release = 0.25},
    {.name = "banjo", .levels = {0.7, 1, 0.8, 0.6, 0.5, 0.3, 0.12, 0.2, 0.15, 0.1}, .ring = 0.9, .damping = 0.22,
     .attack = 0.001, .release = 0.25},
    {.name = "koto", .levels = {1, 0.4, 0.7, 0.2, 0.4, 0.1, 0.2, 0.05, 0.08}, .ring = 1.7, .damping = 0.5,
     .attack = 0.001, .release = 0.45},
    {.name = "sitar", .levels = {0.8, 0.6, 0.5, 0.35, 0.45, 0.4, 0.3, 0.25, 0.15, 0.1}, .ring = 2, .damping = 0.06,
     .release = 0.4, .chorus = 0.003},
    {.name = "piano", .levels = {1, 0.55, 0.3, 0.2, 0.12, 0.07, 0.03},
     .ratios = {1, 2.001, 3.005, 4.012, 5.024, 6.04, 7.07}, .ring = 3, .damping = 0.35, .release = 0.2,
     .chorus = 0.0012},
    {.name = "epiano", .levels = {1, 0.3, 0.1, 0.05}, .ratios = {1, 2, 3, 7}, .ring = 3.2, .damping = 0.9,
     .attack = 0.004, .release = 0.2, .chorus = 0.003},
    {.name = "bass", .levels = {1, 0.55, 0.25, 0.1, 0.04}, .ring = 1.2, .damping = 0.6, .attack = 0.008,
     .release = 0.09},
    {.name = "flute", .levels = {1, 0.22, 0.09, 0.02}, .attack = 0.04, .release = 0.09, .vibrato = 0.005,
     .transpose = 2},
    {.name = "organ", .levels = {1, 0.6, 0.4, 0.25, 0, 0.1, 0, 0.07}, .attack = 0.012, .release = 0.07,
     .vibrato = 0.002, .chorus = 0.002},
    {.name = "brass", .levels = {1, 0.85, 0.65, 0.42, 0.26, 0.15, 0.08, 0.04}, .attack = 0.035, .release = 0.1,
     .vibrato = 0.003, .chorus = 0.002},
    {.name = "strings", .levels = {1, 0.5, 0.36, 0.22, 0.17, 0.1, 0.07, 0.04}, .attack = 0.06, .release = 0.2,
     .vibrato = 0.005, .chorus = 0.004},
    {.name = "accordion", .levels = {1, 0.45, 0.6, 0.25, 0.3, 0.12, 0.12, 0.05}, .attack = 0.025, .release = 0.07,
     .chorus = 0.007},
    {.name = "chip", .levels = {1, 0, 0.3, 0, 0.15, 0, 0.07}, .attack = 0.004, .release = 0.05, .vibrato = 0.003},
    {.name = "pad", .levels = {1, 0.3, 0.12, 0.04}, .attack = 0.35, .release = 0.6, .vibrato = 0.002,
     .chorus = 0.005},
};
// clang-format on

void AddStruckVoice(Samples& samples, const SInstrument& instrument, double hertz, double level) {
    // Higher notes die sooner, by the square root of the pitch: two octaves above middle C the
    // ring is halved.
    const double ring = instrument.ring * std::sqrt(kMiddleC / hertz);
    for (int i = 0; i < SInstrument::kMaxOvertones; ++i) {
        const double ratio = instrument.ratios[i];
        // A row that lists fewer than ten ratios has zeros in the rest, not the defaults, so its
        // unused levels must be zero too. Damping shortens the upper overtones: the marimba's
        // second, at ratio 4, rings for 1 / 3.7 of the time of its first.
        if (instrument.levels[i] > 0)
            AddRinging(samples, hertz * ratio, level * instrument.levels[i],
                       ring / (1 + instrument.damping * (ratio - 1)));
    }
}

// One period of a sustained instrument's wave, without the overtones that would lie too high at this pitch.
class CWave {
public:
    // Sums whole multiples of the pitch only; `ratios` plays no part in a sustained voice. At 2000
    // hertz four harmonics fit under the limit, since the fifth would lie at 10000.
    CWave(const SInstrument& instrument, double hertz) {
        // Built on first use and shared by all later waves, so each costs only additions and
        // look-ups.
        static const Period sine = [] {
            Period period;
            for (int i = 0; i <= kLength; ++i)
                period[i] = std::sin(kTurn * i / kLength);
            return period;
        }();
        for (int harmonic = 1; harmonic <= SInstrument::kMaxOvertones && hertz * harmonic < kHighestOvertone;
             ++harmonic) {
            // The index wraps round the sine: harmonic 3 at place 200 reads entry 600 - 512 = 88.
            // Including kLength itself makes the last entry equal the first.
            for (int i = 0; i <= kLength; ++i)
                m_period[i] += instrument.levels[harmonic - 1] * sine[i * harmonic % kLength];
        }
    }

    // `phase` runs from 0 up to 1.
    double At(double phase) const {
        // Interpolates between neighbouring entries. The one past the period serves as the upper
        // neighbour of the last place; a phase of 1 would read beyond it.
        const double place = phase * kLength;
        const int index = static_cast<int>(place);
        return m_period[index] + (place - index) * (m_period[index + 1] - m_period[index]);
    }

private:
    static constexpr int kLength = 512;
    using Period = std::array<double, kLength + 1>;

    // Has to start at zero, as the constructor adds each harmonic to it.
    Period m_period{};
};

void AddSustainedVoice(Samples& samples, const SInstrument& instrument, double hertz, double level) {
    constexpr double kVibratoHertz = 5.3;
    constexpr double kVibratoOnset = 0.3;
    constexpr std::size_t kSamplesPerBend = 32;
    const CWave wave(instrument, hertz);
    double phase = 0;
    double step = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The bend changes slowly, so working it out once in 32 samples spares a sine for each
        // one.
        if (i % kSamplesPerBend == 0) {
            const double time = SecondsAt(i);
            // The vibrato grows from nothing over the first 0.3 seconds, so a note starts on its
            // true pitch.
            const double bend = std::min(time / kVibratoOnset, 1.0) * std::sin(kTurn * kVibratoHertz * time);
            step = hertz * (1 + instrument.vibrato * bend) / kSampleRate;
        }
        samples[i] += static_cast<float>(level * wave.At(phase));
        // Adding up steps keeps the wave unbroken when the pitch bends. One subtraction is enough
        // to keep the phase below 1, provided the step is less than a whole period.
        phase += step;
        phase -= phase >= 1 ? 1 : 0;
    }
}

void ShapeEnds(Samples& samples, double attack, double release) {
    // Fades are cut to the length of the buffer. A time of zero gives no rounds, hence no division
    // by zero.
    const std::size_t rise = std::min(SampleCount(attack), samples.size());
    for (std::size_t i = 0; i < rise; ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(rise);
    const std::size_t fall = std::min(SampleCount(release), samples.size());
    for (std::size_t i = 0; i < fall; ++i) {
        const float left = static_cast<float>(i) / static_cast<float>(fall);
        // Counts back from the end, where the last sample becomes zero. Squaring makes the fade
        // drop quickly and then ease out: halfway through, a quarter of the level is left.
        samples[samples.size() - 1 - i] *= left * left;
    }
}

} // namespace

const SInstrument& FindInstrument(std::string_view name) {
    return FindNamed(kInstruments, name, "instrument");
}

// `ring` must be above zero, as the decay divides by it.
void AddRinging(Samples& samples, double hertz, double level, double ring) {
    if (hertz >= kHighestOvertone)
        return;
    // A resonator: each sample follows from the two before it, so there is no sine to work out.
    const double angle = kTurn * hertz / kSampleRate;
    // Multiplied in once a sample, this reaches kDiedAway after exactly `ring` seconds.
    const double decay = std::pow(kDiedAway, 1 / (ring * kSampleRate));
    const double pull = 2 * decay * std::cos(angle);
    double now = 0;
    // Starting from 0 and then one step of the sine sets both pitch and level for the recurrence,
    // and the sound begins without a jump.
    double next = level * std::sin(angle);
    // Stops when the sine has died away or the buffer ends, whichever is sooner.
    for (float& sample : std::span(samples).first(std::min(samples.size(), SampleCount(ring)))) {
        sample += static_cast<float>(now);
        // The state stays in double, as each rounding error feeds into all later samples.
        const double after = pull * next - decay * decay * now;
        now = next;
        next = after;
    }
}

Samples PlayNote(const SInstrument& instrument, double hertz, double seconds) {
    // Dividing by the root of the summed squares evens out instruments with few and many
    // overtones. For "chip" the sum is about 1.117, so its level is 0.55 / 1.057, or 0.52.
    double power = 0;
    for (const double level : instrument.levels)
        power += level * level;
    // What does not die away seems louder.
    const double level = (instrument.IsSustained() ? 0.55 : 1.0) / std::sqrt(power);

    // The release is added to the time held, so the final fade does not eat into the note.
    Samples samples(SampleCount(seconds + instrument.release));
    const auto addVoice = instrument.IsSustained() ? AddSustainedVoice : AddStruckVoice;
    hertz *= instrument.transpose;
    if (instrument.chorus > 0) {
        addVoice(samples, instrument, hertz, 0.75 * level);
        // Two voices slightly apart beat against each other: with a chorus of 0.004, a note of 440
        // hertz swells about 1.8 times a second.
        addVoice(samples, instrument, hertz * (1 + instrument.chorus), 0.3 * level);
    } else {
        addVoice(samples, instrument, hertz, level);
    }
    ShapeEnds(samples, instrument.attack, instrument.release);
    return samples;
}

} // namespace bake::sound
