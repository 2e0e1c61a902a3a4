// The synthesiser as the rest of the baker sees it: a few words in, an Ogg Vorbis file out.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct SSoundRecipe {
    std::string name;                   // Such as "tz_reel_spin_03.ogg". It seeds the tune, so no two files are alike.
    std::string kind;                   // A cue of Cues.cpp; empty picks one from the name.
    std::string key = "C major";        // A note and a mode, such as "F# minor" or "D dorian".
    std::string instrument = "marimba"; // An instrument of Instruments.cpp.
    double tempo = 0;                   // Beats a minute; 0 is the cue's own.
    double seconds = 0;                 // 0 is the cue's own length. Music is rounded to whole bars.
    double gain = 0;                    // Decibels above the cue's own loudness.
};

// The bytes of the file, the same on every run. Safe to call from several threads.
// Throws CBakeError, listing the choices, for an unknown kind, key or instrument.
std::vector<unsigned char> BakeSound(const SSoundRecipe& recipe);

} // namespace bake
