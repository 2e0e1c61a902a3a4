// A musical key. Tunes are written in its degrees (0 the tonic, 7 its octave), so that they suit any key.
#pragma once

#include <array>
#include <string_view>

namespace bake::sound {

inline constexpr int kOctave = 7;

// The step of the scale, 0 to 6, in whichever octave.
constexpr int StepOf(int degree) {
    return (degree % kOctave + kOctave) % kOctave;
}

class CScale {
public:
    // A note and a mode, such as "Bb major"; a note alone is major.
    explicit CScale(std::string_view key);

    double Hertz(int degree) const;
    // Whether the chord on `root` has a pure fifth, and so sounds at rest.
    bool IsSteady(int root) const { return Semitones(root + 4) - Semitones(root) == 7; }
    // False for the two steps that a five-note mode leaves out of its tunes.
    bool IsSung(int degree) const { return m_skipped[0] != StepOf(degree) && m_skipped[1] != StepOf(degree); }

private:
    int Semitones(int degree) const { return m_steps[StepOf(degree)] + (degree - StepOf(degree)) / kOctave * 12; }

    int m_tonic; // Semitones above the A at 220 Hz.
    std::array<int, kOctave> m_steps;
    std::array<int, 2> m_skipped;
};

} // namespace bake::sound
