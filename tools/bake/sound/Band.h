// The players of one sound: a key, a lead instrument and those that accompany it, with the figures that they share.
// Times are in seconds and pitches in degrees of the key.
#pragma once

#include "tools/bake/paint/Noise.h"
#include "tools/bake/sound/Instruments.h"
#include "tools/bake/sound/Scale.h"

#include <initializer_list>

namespace bake::sound {

// The `index`th note, counted up from `root`, of the chord on it.
constexpr int ChordTone(int root, int index) {
    return root + index / 3 * kOctave + index % 3 * 2;
}

struct SBand {
    CScale scale;
    const SInstrument& lead;
    CRandom random;
    double seconds; // How long the sound should be. Music sets it to the whole bars that it played.
    double tempo;
    CTrack track{};

    const SInstrument& backing = lead.IsSustained() ? FindInstrument("harp") : lead;
    const SInstrument& bass = FindInstrument("bass");
    const SInstrument& pad = FindInstrument("pad");
    const SInstrument& chimes = FindInstrument("musicbox");

    void Play(const SInstrument& instrument, double at, int degree, double length, double level = 1);
    // Notes of the lead, one `gap` apart, with the last held for `hold`. Answers when that one starts.
    double Figure(double at, std::initializer_list<int> degrees, double gap, double hold, double level = 1);
    // The three notes of the chord on `root` that lie just around the tonic, so that chords join smoothly.
    void Chord(const SInstrument& instrument, double at, int root, double length, double level);
    void Bass(double at, int degree, double length, double level = 0.7);
    // A sweep up the tonic chord that takes `length`.
    void Sweep(double at, int notes, double length, double level);
    // High chimes scattered over `length`, dying away.
    void Glitter(double at, double length, double level);
    // The whole band on the tonic chord.
    void Finale(double at, double length);
    // Coins falling at `rate` a second; `fade` is how much of their level is lost by the end.
    void Coins(double at, double length, double rate, double level, double fade = 0);
};

} // namespace bake::sound
