// Sounds without a note: drums, clicks, coins and moving air. Each peaks at roughly 1.
#pragma once

#include "tools/bake/paint/Noise.h"
#include "tools/bake/sound/Track.h"

namespace bake::sound {

// A sine that slides from one pitch to another as it dies away.
Samples Glide(double fromHertz, double toHertz, double seconds);
Samples Kick();
// Wood: a block at a few hundred hertz, a peg or a button above a thousand.
Samples Knock(double hertz, double ring = 0.06);
Samples Clink(CRandom& random);

struct SHiss {
    double seconds;
    double fromHertz;
    double toHertz = fromHertz;
    double swell = 0;   // The share of its length that it spends growing.
    double breadth = 1; // Of the band of noise; towards 0 it whistles.
};

Samples Hiss(CRandom& random, const SHiss& shape);
Samples Shaker(CRandom& random);
Samples Brush(CRandom& random);
Samples Cymbal(CRandom& random);
Samples Clap(CRandom& random);

} // namespace bake::sound
