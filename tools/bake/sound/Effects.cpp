/*
 * Builds short sound effects by layering knocks, glides, hisses and notes on `band.track`, at
 * times in seconds from the start. Several take their pitches from the band's scale, which keeps
 * them in tune with the music. Those that repeat or stretch read `band.seconds`, so it must be set
 * before they are called. Small variations come from `band.random`, and so depend on the draws
 * made before.
 */
#include "tools/bake/sound/Effects.h"

#include "tools/bake/sound/Percussion.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

// Pitch and level vary a little from peg to peg, so that a run of them does not sound mechanical;
// the low knock beneath stays the same.
void Peg(SBand& band, double at) {
    const double hertz = band.random.Between(1050, 1200);
    band.track.Add(at, Knock(hertz, 0.045), band.random.Between(0.7, 1));
    band.track.Add(at, Knock(330, 0.05), 0.35);
}

} // namespace

void Click(SBand& band) {
    band.track.Add(0, Knock(band.scale.Hertz(ChordTone(kOctave, 1 + band.random.Below(3))), 0.09));
    band.track.Add(0, Knock(2400, 0.012), 0.25);
}

void Tick(SBand& band) {
    Peg(band, 0);
}

void Confirm(SBand& band) {
    // Picks one of three neighbouring pairs of chord tones; the second is always the next one up,
    // so the figure rises.
    const int first = 1 + band.random.Below(3);
    band.track.Add(0, Knock(1800, 0.015), 0.25);
    band.Figure(0, {ChordTone(0, first), ChordTone(0, first + 1)}, 0.07, 0.1);
}

void Refuse(SBand& band) {
    band.Figure(0, {-2, -3}, 0.12, 0.1);
}

void PopUp(SBand& band) {
    band.track.Add(0, Glide(band.scale.Hertz(2), band.scale.Hertz(kOctave + 4), 0.11));
}

void PopDown(SBand& band) {
    band.track.Add(0, Glide(band.scale.Hertz(kOctave + 4), band.scale.Hertz(2), 0.11));
}

void Thud(SBand& band) {
    band.track.Add(0, Glide(210, 90, 0.14));
    band.track.Add(0, Knock(560, 0.07), 0.7);
}

void Lever(SBand& band) {
    constexpr int kTeeth = 6;
    for (int tooth = 0; tooth < kTeeth; ++tooth)
        band.track.Add(tooth * 0.05, Knock(900 + 70 * tooth, 0.035), 0.5);
    // The teeth climb from 900 to 1250 hertz and the last falls at 0.25 seconds; the lever lands
    // at 0.34.
    band.track.Add(kTeeth * 0.05 + 0.04, Glide(210, 90, 0.16));
    band.track.Add(kTeeth * 0.05 + 0.04, Knock(480, 0.09), 0.7);
}

void Coin(SBand& band) {
    band.Coins(0, 0.2, 18, 0.5, 0.5);
    band.Play(band.chimes, 0, 4, 0.05, 0.6);
    band.Play(band.chimes, 0.08, kOctave, 0.2, 0.8);
}

void CoinBurst(SBand& band) {
    band.track.Add(0, Kick(), 0.6);
    // Stops short of the end to let the last coins ring out.
    band.Coins(0, band.seconds - 0.3, 32, 0.6, 0.9);
}

void CoinShower(SBand& band) {
    // This cue loops, so the coins get the whole length; a gap at the end would be heard on each
    // round.
    band.Coins(0, band.seconds, 26, 0.6);
}

void Whoosh(SBand& band) {
    band.track.Add(
        0, Hiss(band.random,
                {.seconds = band.seconds * 0.8, .fromHertz = 350, .toHertz = 2200, .swell = 0.4, .breadth = 0.45}));
}

void Fall(SBand& band) {
    constexpr double kDrop = 0.45;
    // At 0.675 seconds the glide is longer than the drop, so it is still going when the landing
    // comes at 0.45.
    band.track.Add(0, Glide(1300, 450, kDrop * 1.5), 0.35);
    band.track.Add(kDrop, Glide(210, 90, 0.14));
    band.track.Add(kDrop, Knock(430, 0.12));
    band.track.Add(kDrop + 0.17, Knock(470, 0.09), 0.4);
}

void Arrow(SBand& band) {
    band.Play(FindInstrument("banjo"), 0, -kOctave, 0.08, 0.7);
    band.track.Add(
        0.02, Hiss(band.random, {.seconds = 0.5, .fromHertz = 3200, .toHertz = 900, .swell = 0.2, .breadth = 0.25}),
        0.7);
}

void Bullseye(SBand& band) {
    Thud(band);
    band.Figure(0.12, {4, kOctave, kOctave + 4}, 0.08, 0.4, 0.6);
}

void Card(SBand& band) {
    band.track.Add(0, Hiss(band.random, {.seconds = 0.09, .fromHertz = 1500, .toHertz = 3800, .swell = 0.6}), 0.5);
    band.track.Add(0.06, Hiss(band.random, {.seconds = 0.04, .fromHertz = 1100}));
}

void Shuffle(SBand& band) {
    // The 0.3 seconds kept free hold the last hiss of 0.22. Each hiss slightly overlaps the next,
    // which starts 0.2 later.
    for (double at = 0; at < band.seconds - 0.3; at += 0.2) {
        const double hertz = band.random.Between(600, 1100);
        band.track.Add(
            at, Hiss(band.random,
                     {.seconds = 0.22, .fromHertz = hertz, .toHertz = 2 * hertz, .swell = 0.45, .breadth = 0.5}));
    }
}

void Ball(SBand& band) {
    // Drawn once, as the three bounces are of one ball. They come closer together, 0.09 and then
    // 0.06 seconds apart, and fade.
    const double hertz = band.scale.Hertz(ChordTone(kOctave, band.random.Below(4)));
    band.track.Add(0, Knock(hertz, 0.12));
    band.track.Add(0.09, Knock(hertz, 0.08), 0.35);
    band.track.Add(0.15, Knock(hertz, 0.06), 0.12);
}

void Tumble(SBand& band) {
    const double length = band.seconds - 0.15;
    for (double at = 0; at < length; at += band.random.Between(0.015, 0.07)) {
        const double hertz = band.random.Between(550, 1300);
        // The last factor sinks from 1 to 0.3 as the balls settle.
        band.track.Add(at, Knock(hertz), band.random.Between(0.4, 1) * (1 - 0.7 * at / length));
    }
}

void WheelSpin(SBand& band) {
    // A whole number of evenly spaced pegs makes the gap across the loop's seam equal to the rest:
    // 7.5 seconds give 70.
    const int pegs = std::max(1, static_cast<int>(std::lround(band.seconds / 0.107)));
    for (int peg = 0; peg < pegs; ++peg)
        Peg(band, band.seconds * peg / pegs);
}

void WheelSlowing(SBand& band) {
    // Each gap grows with the time gone by: pegs fall at 0, 0.2, 0.424 and about 0.675 seconds.
    for (double at = 0; at < band.seconds - 0.1; at += 0.2 + 0.12 * at)
        Peg(band, at);
}

void WheelCrawling(SBand& band) {
    // Slows much faster: in two seconds there are only four pegs, at 0, 0.36, 0.9 and 1.71.
    for (double at = 0; at < band.seconds - 0.1; at += 0.36 + 0.5 * at)
        Peg(band, at);
}

} // namespace bake::sound
