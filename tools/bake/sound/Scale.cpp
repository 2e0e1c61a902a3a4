/*
 * Turns a key's text into a tonic and seven steps, and a degree of that key into a frequency. The
 * constructor looks both words up in the tables; Hertz then only does arithmetic.
 */
#include "tools/bake/sound/Scale.h"

#include "tools/bake/sound/Named.h"

#include <cmath>

namespace bake::sound {
namespace {

struct SNote {
    std::string_view name;
    int aboveA;
};

constexpr SNote kNotes[] = {{"A", 0},  {"A#", 1}, {"Bb", 1}, {"B", 2},   {"C", 3},  {"C#", 4},
                            {"Db", 4}, {"D", 5},  {"D#", 6}, {"Eb", 6},  {"E", 7},  {"F", 8},
                            {"F#", 9}, {"Gb", 9}, {"G", 10}, {"G#", 11}, {"Ab", 11}};

struct SMode {
    std::string_view name;
    std::array<int, kOctave> steps;
    // The -1 matches no step, as StepOf gives 0 to 6, so such a mode leaves out nothing.
    std::array<int, 2> skipped{-1, -1};
};

constexpr SMode kModes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"harmonic minor", {0, 2, 3, 5, 7, 8, 11}},
    {"hijaz", {0, 1, 4, 5, 7, 8, 10}},
    {"pentatonic", {0, 2, 4, 5, 7, 9, 11}, {3, 6}},
    {"minor pentatonic", {0, 2, 3, 5, 7, 8, 10}, {1, 5}},
};

} // namespace

CScale::CScale(std::string_view key) {
    const std::size_t blank = key.find(' ');
    const SMode& mode = FindNamed(kModes, blank == key.npos ? "major" : key.substr(blank + 1), "mode");
    m_tonic = FindNamed(kNotes, key.substr(0, blank), "note").aboveA;
    m_steps = mode.steps;
    m_skipped = mode.skipped;
}

double CScale::Hertz(int degree) const {
    // Twelve semitones double the pitch. In C major, degree 7 is 3 + 12 = 15 semitones up, about
    // 523 Hz.
    return 220 * std::exp2((m_tonic + Semitones(degree)) / 12.0);
}

} // namespace bake::sound
