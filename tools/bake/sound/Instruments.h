// Pitched instruments. Each is a handful of overtones and the way they swell and die.
#pragma once

#include "tools/bake/sound/Track.h"

#include <array>
#include <string_view>

namespace bake::sound {

struct SInstrument {
    static constexpr int kMaxOvertones = 10;

    std::string_view name;
    std::array<double, kMaxOvertones> levels{};
    std::array<double, kMaxOvertones> ratios{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    double ring = 0;    // Seconds in which a struck middle C dies away; 0 for what is blown or bowed.
    double damping = 0; // How much sooner the higher overtones die.
    double attack = 0.003;
    double release = 0.12; // Seconds in which a note fades once it is let go.
    double vibrato = 0;    // As a share of the pitch.
    double chorus = 0;     // How far a second voice is out of tune, as a share of the pitch.
    double transpose = 1;  // 2 for an instrument at home an octave up.

    bool IsSustained() const { return ring == 0; }
};

const SInstrument& FindInstrument(std::string_view name);

// One note, held for `seconds`. All instruments are about equally loud.
Samples PlayNote(const SInstrument& instrument, double hertz, double seconds);

// Adds a sine that starts at `level` and dies away in `ring` seconds.
void AddRinging(Samples& samples, double hertz, double level, double ring);

} // namespace bake::sound
