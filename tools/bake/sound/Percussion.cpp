/*
 * Synthesises drums and noises sample by sample with three generators: a sliding sine, a sum of
 * ringing partials, and swept filtered noise. The named sounds choose settings for one of these.
 * Those that take a CRandom draw from the caller's generator and move it on, so an added or
 * reordered draw also changes whatever is drawn later.
 */
#include "tools/bake/sound/Percussion.h"

#include "tools/bake/sound/Instruments.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

// Rises smoothly until `swell`, then falls steeply; all three run from 0 to 1.
double Envelope(double progress, double swell) {
    if (progress < swell)
        return Smooth(0, swell, progress);
    // A swell of 0 skips the branch above. The cube falls fast: halfway down, an eighth is left.
    const double left = (1 - progress) / (1 - swell);
    return left * left * left;
}

} // namespace

Samples Glide(double fromHertz, double toHertz, double seconds) {
    Samples samples(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = SecondsAt(i) / seconds;
        samples[i] = static_cast<float>(std::sin(phase) * Envelope(progress, 0.003 / seconds));
        // Adding up the phase step by step keeps the wave unbroken while its pitch moves. The
        // exponential runs from 1 to about 0.007, so most of the slide comes early.
        phase += kTurn * Lerp(toHertz, fromHertz, std::exp(-5 * progress)) / kSampleRate;
    }
    return samples;
}

Samples Kick() {
    return Glide(140, 55, 0.2);
}

Samples Knock(double hertz, double ring) {
    Samples samples(SampleCount(ring));
    AddRinging(samples, hertz, 0.8, ring);
    // These ratios are no whole multiples, which blurs the sense of a note.
    AddRinging(samples, hertz * 1.59, 0.3, ring * 0.6);
    AddRinging(samples, hertz * 2.76, 0.15, ring * 0.3);
    return samples;
}

Samples Clink(CRandom& random) {
    const double hertz = random.Between(2100, 3300);
    const double ring = random.Between(0.15, 0.35);
    Samples samples(SampleCount(ring));
    AddRinging(samples, hertz, 0.6, ring);
    AddRinging(samples, hertz * 1.73, 0.3, ring * 0.7);
    AddRinging(samples, hertz * 2.33, 0.2, ring * 0.5);
    return samples;
}

Samples Hiss(CRandom& random, const SHiss& shape) {
    Samples samples(SampleCount(shape.seconds));
    // Even a swell of 0 gets a millisecond to rise, which avoids a click.
    const double swell = std::max(shape.swell, 0.001 / shape.seconds);
    const double fromTuning = std::tan(kTurn / 2 * shape.fromHertz / kSampleRate);
    const double toTuning = std::tan(kTurn / 2 * shape.toHertz / kSampleRate);
    // White noise through a state-variable filter, which stays stable while it is swept.
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = SecondsAt(i) / shape.seconds;
        const double tuning = Lerp(fromTuning, toTuning, progress);
        const double band =
            (tuning * (random.Between(-1, 1) - lowState) + bandState) / (1 + tuning * (tuning + shape.breadth));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        // The filter passes noise power roughly as tuning / breadth. The root undoes that, so
        // sweeping or narrowing the band hardly alters the loudness.
        samples[i] = static_cast<float>(band * std::sqrt(shape.breadth / tuning) * Envelope(progress, swell));
    }
    return samples;
}

Samples Shaker(CRandom& random) {
    return Hiss(random, {.seconds = 0.08, .fromHertz = 5500, .swell = 0.15, .breadth = 0.5});
}

Samples Brush(CRandom& random) {
    return Hiss(random, {.seconds = 0.18, .fromHertz = 2600, .toHertz = 1800, .swell = 0.04});
}

Samples Cymbal(CRandom& random) {
    return Hiss(random, {.seconds = 1.4, .fromHertz = 6000, .toHertz = 4500, .breadth = 0.6});
}

Samples Clap(CRandom& random) {
    return Hiss(random, {.seconds = 0.05, .fromHertz = random.Between(800, 2200), .breadth = 0.5});
}

} // namespace bake::sound
