// Makes up tunes. A tune is a few one-bar motifs that come back over changing chords: notes on the beat belong to the
// chord, and those between step from one to the next.
#pragma once

#include "tools/bake/sound/Band.h"

#include <array>
#include <string_view>

namespace bake::sound {

struct SMotif {
    std::string_view rhythm;    // One character an eighth note: 'x' starts a note and '-' holds it.
    int start = 0;              // The degree that it sets out from.
    std::array<int, 8> moves{}; // By how many degrees each note leads on to the next.
};

enum class ePace { Calm, Lively };

SMotif InventMotif(CRandom& random, ePace pace);

// The roots of four chords that leave the tonic and lead back to it.
std::array<int, 4> InventChords(SBand& band);

struct SBar {
    double at = 0;
    double beat = 0.5;
    int root = 0;
    double swing = 0; // How late the eighths between the beats come, as a share of a beat.

    double TimeOf(int eighth) const { return at + beat * (eighth * 0.5 + eighth % 2 * swing); }
};

void PlayMotif(SBand& band, const SBar& bar, const SMotif& motif, double level = 1);

enum class eGroove {
    Flowing, // Broken chords over a pad.
    Bouncy,  // Chords between the beats, with drums.
    Lounge,  // A walking bass and brushes, swung.
};

// Fills about `band.seconds` with a piece that leads back into its own start.
void PlayPiece(SBand& band, eGroove groove);

} // namespace bake::sound
