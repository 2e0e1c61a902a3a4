/*
 * Writes the notes of a sound into one track. The figures work out times and degrees and pass them
 * to Play, which renders each note and adds it, while percussion goes to the track directly. All
 * draw on the same random source, so an added or moved call changes the chance in those after it.
 */
#include "tools/bake/sound/Band.h"

#include "tools/bake/sound/Percussion.h"

namespace bake::sound {

void SBand::Play(const SInstrument& instrument, double at, int degree, double length, double level) {
    // No two notes of a player are equally strong.
    track.Add(at, PlayNote(instrument, scale.Hertz(degree), length), level * random.Between(0.88, 1));
}

// Needs at least one degree. Three degrees from 1.0 with a gap of 0.2 start at 1.0, 1.2 and 1.4,
// and 1.4 is returned.
double SBand::Figure(double at, std::initializer_list<int> degrees, double gap, double hold, double level) {
    for (const int degree : std::span(degrees).first(degrees.size() - 1)) {
        Play(lead, at, degree, gap * 0.8, level * 0.85);
        at += gap;
    }
    Play(lead, at, std::span(degrees).back(), hold, level);
    return at;
}

void SBand::Chord(const SInstrument& instrument, double at, int root, double length, double level) {
    constexpr int kLowest = -3;
    constexpr double kStrum = 0.011;
    // Folds each chord tone into the octave that starts at kLowest. With seven steps to an octave,
    // root 4 has the tones 4, 6 and 8, which become -3, -1 and 1.
    for (int i = 0; i < 3; ++i)
        Play(instrument, at + i * kStrum, kLowest + StepOf(ChordTone(root, i) - kLowest), length, level);
}

void SBand::Bass(double at, int degree, double length, double level) {
    constexpr double kLowestHertz = 70;
    int low = StepOf(degree) - 3 * kOctave;
    // Climbs by octaves from far below, so the bass takes the lowest one that reaches 70 hertz.
    while (scale.Hertz(low) < kLowestHertz)
        low += kOctave;
    Play(bass, at, low, length, level);
}

void SBand::Sweep(double at, int notes, double length, double level) {
    // The factor 1.0 keeps i / notes from being a whole-number division, which would hold the
    // level at 0.6.
    for (int i = 0; i < notes; ++i)
        Play(backing, at + length * i / notes, ChordTone(-kOctave, i + 2), 0.15, level * Lerp(0.6, 1, 1.0 * i / notes));
}

void SBand::Glitter(double at, double length, double level) {
    for (double time = 0; time < length; time += random.Between(0.045, 0.1))
        Play(chimes, at + time, ChordTone(kOctave, random.Below(5)), 0.05, level * (1 - 0.8 * time / length));
}

void SBand::Finale(double at, double length) {
    Chord(backing, at, 0, length, 0.35);
    Chord(pad, at, 0, length * 0.6, 0.2);
    Bass(at, 0, length);
    track.Add(at, Kick(), 0.4);
    track.Add(at, Cymbal(random), 0.1);
}

void SBand::Coins(double at, double length, double rate, double level, double fade) {
    // The gaps average 1 / rate: ten coins a second fall 0.04 to 0.16 seconds apart.
    for (double time = 0; time < length; time += random.Between(0.4, 1.6) / rate) {
        const double strength = random.Between(0.35, 1) * (1 - fade * time / length);
        track.Add(at + time, Clink(random), level * strength);
    }
}

} // namespace bake::sound
