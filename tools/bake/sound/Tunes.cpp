/*
 * Writes each musical cue onto the band's track. Times are seconds from the start, and pitches are
 * degrees of the band's scale, with 0 the tonic and kOctave the tonic above, so a cue suits any
 * key. Figure and Phrase give back a time, and the closing chord, bass or finale starts there.
 * Much of the variety comes from band.random, which makes the order of the calls part of the tune.
 */
#include "tools/bake/sound/Tunes.h"

#include "tools/bake/sound/Composer.h"
#include "tools/bake/sound/Percussion.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

// The reels land a third of a second apart. Spin tunes take that as their beat, and so end as the last reel does.
constexpr int kReels = 5;
constexpr double kReelGap = 0.33;
constexpr double kFirstLanding = 1.375;
constexpr double kFirstFreeSpinLanding = 0.875;

// Each landing is a low thud with a wooden knock on top. From kFirstLanding the five fall at
// 1.375, 1.705, 2.035, 2.365 and 2.695 s.
void LandReels(SBand& band, double first) {
    for (int reel = 0; reel < kReels; ++reel) {
        band.track.Add(first + reel * kReelGap, Glide(190, 95, 0.11), 0.55);
        band.track.Add(first + reel * kReelGap, Knock(620, 0.05), 0.3);
    }
}

// A bar over the landings of the first four reels, and home on the fifth.
void PlayLandings(SBand& band, double first, int root) {
    // The beat equals the reel gap, so each beat of the bar meets a landing. TimeOf(8), four beats
    // on, is where the fifth reel stops and the lead reaches the octave.
    const SBar bar{.at = first, .beat = kReelGap, .root = root};
    PlayMotif(band, bar, InventMotif(band.random, ePace::Lively), 0.8);
    band.Bass(bar.at, root, kReelGap * 1.6, 0.5);
    band.Bass(bar.TimeOf(4), root + 4, kReelGap * 1.6, 0.4);
    band.Chord(band.backing, bar.TimeOf(2), root, 0.1, 0.14);
    band.Chord(band.backing, bar.TimeOf(6), root, 0.1, 0.14);
    band.Play(band.lead, bar.TimeOf(8), kOctave, 0.08, 0.7);
    LandReels(band, first);
}

void Whirr(SBand& band) {
    // Four shakes to a reel gap, each softer than the last. They stop a gap before the end, which
    // leaves the close clear.
    for (double at = 0; at < band.seconds - kReelGap; at += kReelGap / 4)
        band.track.Add(at, Shaker(band.random), 0.07 * (1 - at / band.seconds));
}

// A bar of the lead that comes to rest on the tonic chord. Answers when it does.
double Phrase(SBand& band, double at, double beat, ePace pace) {
    // The bar stands on the last chord of a freshly invented progression, while the final note is
    // the octave of the tonic. Callers put their closing chord at the time returned.
    const SBar bar{.at = at, .beat = beat, .root = InventChords(band).back()};
    PlayMotif(band, bar, InventMotif(band.random, pace), 0.85);
    band.Bass(at, bar.root, beat * 3, 0.45);
    band.Play(band.lead, bar.TimeOf(8), kOctave, 0.5);
    return bar.TimeOf(8);
}

// Runs up and down the tonic chord.
int ChaseNote(int step) {
    // Both turning points are listed once, so going round from the last entry to the first repeats
    // no note. Steps count from 0 upwards.
    constexpr int kUpAndDown[] = {0, 1, 2, 3, 4, 3, 2, 1};
    return ChordTone(0, kUpAndDown[step % std::size(kUpAndDown)]);
}

} // namespace

void SpinTune(SBand& band) {
    // Counts four beats back from the first landing: 1.375 - 1.32 = 0.055 s. This bar thus leads
    // straight into the one that PlayLandings adds.
    const SBar bar{.at = kFirstLanding - 4 * kReelGap, .beat = kReelGap};
    PlayMotif(band, bar, InventMotif(band.random, ePace::Lively), 0.8);
    band.Bass(bar.at, 0, kReelGap * 1.6, 0.5);
    band.Bass(bar.TimeOf(4), 4, kReelGap * 1.6, 0.4);
    band.Chord(band.pad, bar.at, 0, kReelGap * 3, 0.1);
    // Takes the second or the fourth chord, so the progression needs at least four.
    PlayLandings(band, kFirstLanding, InventChords(band)[band.random.Below(2) ? 1 : 3]);
    Whirr(band);
}

void FreeSpinTune(SBand& band) {
    band.Sweep(0, 8, 2 * kReelGap, 0.55);
    band.Bass(0, 0, kReelGap * 2, 0.5);
    band.Glitter(kReelGap, kReelGap * 1.5, 0.16);
    PlayLandings(band, kFirstFreeSpinLanding, InventChords(band).back());
    Whirr(band);
}

void SmallWin(SBand& band) {
    const int first = band.random.Below(3);
    // The second note is one or two chord tones above the first, and the third two or three above
    // it. From 1, the second is 2 or 3 and the third 3 or 4, so the figure never falls.
    const int second = first + 1 + band.random.Below(2);
    const double top =
        band.Figure(0, {ChordTone(0, first), ChordTone(0, second), ChordTone(0, first + 2 + band.random.Below(2))},
                    band.random.Between(0.1, 0.15), 0.4);
    band.Chord(band.backing, top, 0, 0.4, 0.22);
}

void SymbolJingle(SBand& band) {
    // Four beats of 0.22 s put the closing chord at 0.88 s.
    const double end = Phrase(band, 0, 0.22, ePace::Lively);
    band.Chord(band.backing, end, 0, 0.6, 0.3);
    band.Bass(end, 0, 0.6, 0.5);
}

void WildJingle(SBand& band) {
    band.Sweep(0, 8, 0.42, 0.7);
    const double end = band.Figure(0.45, {9, 7, 11}, 0.14, 0.6);
    band.Finale(end, 0.8);
    band.Glitter(end, 0.7, 0.25);
}

void BigWin(SBand& band) {
    band.Sweep(0, 6, 0.3, 0.6);
    const double end = Phrase(band, 0.32, 0.26, ePace::Lively);
    band.Finale(end, 1.1);
    band.Glitter(end, 0.9, 0.25);
}

void Fanfare(SBand& band) {
    constexpr double kTriplet = 0.125;
    const int call = ChordTone(0, 1 + band.random.Below(2));
    // Three repeated notes lead to the octave, which falls on the fourth triplet together with the
    // chord and the bass below.
    band.Figure(0, {call, call, call, kOctave}, kTriplet, 2 * kTriplet);
    band.Chord(band.backing, 3 * kTriplet, 0, 0.3, 0.3);
    band.Bass(3 * kTriplet, 0, 0.3);

    const int away = InventChords(band).back();
    // A chord above degree 4 moves its run down an octave so that it can climb to the top note.
    // With 5, `low` is -2 and the run is 0, 2, 5, 9.
    const int low = away > 4 ? away - kOctave : away;
    const double end = band.Figure(6 * kTriplet, {low + 2, low + 4, low + kOctave, kOctave + 2}, kTriplet, 0.9);
    band.Chord(band.backing, 6 * kTriplet, away, 0.3, 0.3);
    band.Bass(6 * kTriplet, away, 0.3);
    band.Play(band.lead, end, kOctave, 0.9, 0.5);
    band.Finale(end, 1.2);
    band.Glitter(end + 0.1, 0.8, 0.2);
}

void Cheer(SBand& band) {
    constexpr double kClapsASecond = 90;
    Fanfare(band);
    // Claps stop 0.2 s before the end, and one lasts 0.05 s, so none is cut off.
    const double length = band.seconds - 0.2;
    // The gap averages 1 / kClapsASecond, while its spread makes the claps sound like a crowd
    // instead of a roll.
    for (double at = 0; at < length; at += band.random.Between(0, 2) / kClapsASecond) {
        // Grows over the first 0.4 s and shrinks over the last 1.6 s; in a short cue the two
        // slopes overlap and multiply.
        const double swell = std::min(at / 0.4, 1.0) * std::min((length - at) / 1.6, 1.0);
        // Drawn into a variable before Clap uses the same generator. Two draws within one call's
        // arguments would have no fixed order.
        const double strength = band.random.Between(0.08, 0.3);
        band.track.Add(at, Clap(band.random), swell * strength);
    }
}

void Intro(SBand& band) {
    band.track.Add(0, Hiss(band.random, {.seconds = 0.8, .fromHertz = 500, .toHertz = 3500, .swell = 0.7}), 0.1);
    band.Sweep(0, 8, 0.55, 0.6);
    band.Finale(Phrase(band, 0.6, 0.3, ePace::Calm), 1);
}

void Anticipation(SBand& band) {
    const double length = band.seconds - 0.4;
    for (double at = 0; at < length; at += 0.07) {
        const double progress = at / length;
        // Progress stays below 1, so the cast gives degrees 0 to 7, each repeated for an eighth of
        // the length while the level rises.
        band.Play(band.backing, at, static_cast<int>(progress * 8), 0.05, Lerp(0.3, 0.8, progress));
        band.track.Add(at, Brush(band.random), Lerp(0.03, 0.16, progress));
    }
    // Holding the fifth instead of the tonic leaves the tension unresolved.
    band.Bass(0, 4, length);
}

void Prompt(SBand& band) {
    const int first = ChordTone(0, band.random.Below(3));
    // The inner call plays the figure first, and the time it gives back is where the chord starts.
    band.Chord(band.backing, band.Figure(0, {first, 4, 2, kOctave}, 0.15, 0.4), 0, 0.4, 0.2);
}

void Ding(SBand& band) {
    band.Play(band.backing, 0, kOctave, 0.3);
    band.Play(band.chimes, 0, kOctave + 4, 0.2, 0.3);
}

void Reveal(SBand& band) {
    band.track.Add(0, Glide(300, 700, 0.08), 0.6);
    const double top =
        band.Figure(0.04, {ChordTone(0, 1 + band.random.Below(2)), kOctave, kOctave + 2}, 0.07, 0.3, 0.8);
    band.Glitter(top, 0.3, 0.2);
}

void Collect(SBand& band) {
    const double end = band.Figure(0, {9, 7, 4, 7}, 0.12, 0.6);
    band.Chord(band.backing, end, 0, 0.7, 0.3);
    band.Bass(end, 0, 0.7, 0.5);
    band.Coins(end, 0.6, 14, 0.25, 0.7);
}

void Lose(SBand& band) {
    // The tune sinks through 4, 3 and 1 and the bass then takes the fifth, so it never comes home
    // to the tonic.
    band.Bass(band.Figure(0, {4, 3, 1}, 0.2, 0.45, 0.8), 4, 0.6, 0.5);
}

void Sparkle(SBand& band) {
    band.track.Add(
        0, Hiss(band.random, {.seconds = 0.7, .fromHertz = 2000, .toHertz = 6500, .swell = 0.45, .breadth = 0.3}), 0.1);
    for (int i = 0; i < 8; ++i)
        band.Play(band.chimes, i * 0.045, ChordTone(0, i), 0.05, 0.5);
    // Starts at 8 × 0.045 = 0.36 s, just where a ninth chime would fall. A cue of under 1.2 s
    // still gets 0.2 s of glitter.
    band.Glitter(0.36, std::max(band.seconds - 1, 0.2), 0.4);
}

void Stab(SBand& band) {
    band.Play(band.lead, 0, kOctave, 0.25);
    band.Chord(band.lead, 0, 0, 0.25, 0.5);
    band.Finale(0, 0.4);
}

void CountUp(SBand& band) {
    // The count moves every 0.15 s, and there are two notes to each move.
    const int notes = std::max(1, static_cast<int>(std::lround(band.seconds / 0.075)));
    for (int i = 0; i < notes; ++i) {
        const double at = band.seconds * i / notes;
        // The first part climbs from 0 to 3 over the whole cue and i % 3 ripples on top of it. Of
        // 20 notes, number 7 is chord tone 1 + 1 = 2.
        band.Play(band.backing, at, ChordTone(0, i * 4 / notes + i % 3), 0.04, i % 2 ? 0.5 : 0.7);
        if (i % 2 == 0)
            band.track.Add(at, Clink(band.random), 0.2);
    }
}

void Chase(SBand& band) {
    // Two full rounds of ChaseNote's eight steps, so a repeat of the cue carries on the pattern.
    constexpr int kNotes = 16;
    for (int i = 0; i < kNotes; ++i) {
        const double at = band.seconds * i / kNotes;
        band.Play(band.backing, at, ChaseNote(i), 0.03, 0.7);
        band.track.Add(at, Knock(1300, 0.03), 0.2);
    }
}

void ChaseSlowing(SBand& band) {
    // In step with the light of the level-up round: four quick moves, then each a thirtieth of a second slower.
    double gap = 1.0 / 30;
    double at = 0;
    // Stops 0.3 s early so that the last note can ring.
    for (int i = 0; at < band.seconds - 0.3; ++i, at += gap) {
        band.Play(band.backing, at, ChaseNote(i), 0.05, 0.7);
        band.track.Add(at, Knock(1300, 0.03), 0.2);
        // The new gap already counts for the next move: the notes fall at 0, 1, 2, 3, 5, 8 and 12
        // thirtieths of a second.
        gap += i >= 3 ? 1.0 / 30 : 0;
    }
}

void Music(SBand& band) {
    // An instrument that rings long or speaks slowly would blur a quick tune.
    const bool isGentle = band.lead.ring > 2.3 || band.lead.attack >= 0.04;
    PlayPiece(band, isGentle ? eGroove::Flowing : eGroove::Bouncy);
}

void LoungeMusic(SBand& band) {
    PlayPiece(band, eGroove::Lounge);
}

void Celebration(SBand& band) {
    PlayPiece(band, eGroove::Bouncy);
    band.Coins(0, band.seconds, 7, 0.12);
}

} // namespace bake::sound
