/*
 * Invents a piece of music and plays it into a band, bar by bar. PlayPiece settles the length and
 * invents its verses before any note sounds; each bar then takes a chord root and a motif from its
 * verse, plays the motif on the lead and adds the accompaniment of the groove. Pitches are degrees
 * of the band's scale, and times are seconds from the start of the piece. All random choices draw
 * on the one `band.random`, so adding, dropping or reordering a draw changes what every later one
 * gets.
 */
#include "tools/bake/sound/Composer.h"

#include "tools/bake/sound/Percussion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake::sound {
namespace {

constexpr int kEighths = 8;
// The range of the tune in degrees. It must hold a sung note of every chord in use, or NearestNote
// would never return.
constexpr int kLowestNote = 0;
constexpr int kHighestNote = 11;

// Calm rhythms have three or four notes and lively ones five to seven. A '-' before the first 'x'
// holds nothing, so "--x-xxx-" opens with a rest.
constexpr std::string_view kCalmRhythms[] = {"x-x-x---", "x--xx-x-", "x-xxx---", "x---x-x-",
                                             "x--x--x-", "xxx-x---", "--x-xxx-", "x-x--xx-"};
constexpr std::string_view kLivelyRhythms[] = {"x-xxx-x-", "xxx-xxx-", "x-xxxxx-", "xxxxx-x-",
                                               "x-x-xxxx", "xx-xx-xx", "x-xx-xx-", "xxxxxxx-"};
// At most three notes, which the two falling moves of `pause` in InventVerse are enough to join.
constexpr std::string_view kClosingRhythms[] = {"x-x-----", "xxx-----", "x--x----", "x-------"};

// Every mode has a few among these whose chords are all steady.
constexpr std::array<int, 4> kProgressions[] = {{0, 5, 3, 4}, {0, 3, 0, 4}, {0, 4, 5, 3}, {0, 5, 1, 4},
                                                {0, 2, 3, 4}, {0, 3, 1, 4}, {0, 6, 3, 6}, {0, 2, 6, 3},
                                                {0, 5, 2, 6}, {0, 1, 0, 6}, {0, 3, 0, 6}, {0, 1, 5, 4}};

// Returns a reference into `table`, which must not be empty and must outlive the use of the
// result.
template <typename Table>
const auto& Choose(CRandom& random, const Table& table) {
    return table[random.Below(static_cast<int>(std::size(table)))];
}

// A chord is its root and the degrees two and four above it, in any octave: over root 3 these are
// 3, 5 and 7.
bool InChord(int degree, int root) {
    const int step = StepOf(degree - root);
    return step == 0 || step == 2 || step == 4;
}

// The note nearest to `wanted` that may be sung here, looking first in the `direction` of the tune.
int NearestNote(const CScale& scale, int wanted, int direction, int root, bool mustBeInChord) {
    for (int distance = 0;; ++distance) {
        // A tie goes to the way the tune is moving: for 5 going up, the order is 5, 6, 4, 7, 3.
        // Nothing bounds the search but finding a note.
        for (const int note : {wanted + distance * direction, wanted - distance * direction}) {
            if (note >= kLowestNote && note <= kHighestNote && scale.IsSung(note) &&
                (!mustBeInChord || InChord(note, root)))
                return note;
        }
    }
}

void AccompanyFlowing(SBand& band, const SBar& bar) {
    constexpr int kBrokenChord[kEighths] = {0, 2, 3, 4, 3, 2, 1, 2};
    // Roots above 2 drop two octaves and the others one, so the harp keeps to much the same
    // register whatever the chord.
    const int root = bar.root - (bar.root > 2 ? 2 : 1) * kOctave;
    const SInstrument& harp = FindInstrument("harp");
    for (int eighth = 0; eighth < kEighths; ++eighth) {
        band.Play(harp, bar.TimeOf(eighth), ChordTone(root, kBrokenChord[eighth]), bar.beat * 0.5, 0.26);
        band.track.Add(bar.TimeOf(eighth), Shaker(band.random), eighth % 4 == 2 ? 0.07 : 0.03);
    }
    band.Chord(band.pad, bar.at, bar.root, bar.beat * 3.6, 0.13);
    band.Bass(bar.at, bar.root, bar.beat * 2.5, 0.6);
    // The fifth of the chord on the fourth beat leads into the next bar, and its 0.8 beats end
    // before that bar's own bass note.
    band.Bass(bar.TimeOf(6), bar.root + 4, bar.beat * 0.8, 0.4);
}

void AccompanyBouncy(SBand& band, const SBar& bar) {
    for (int eighth = 0; eighth < kEighths; ++eighth) {
        const double at = bar.TimeOf(eighth);
        band.track.Add(at, Shaker(band.random), eighth % 2 ? 0.08 : 0.04);
        if (eighth % 4 == 0) {
            // `eighth` is 0 or 4 here and doubles as the interval: the root on the first beat, the
            // fifth on the third.
            band.Bass(at, bar.root + eighth, bar.beat * 0.9);
            band.track.Add(at, Kick(), 0.3);
        } else if (eighth % 4 == 2) {
            band.Chord(FindInstrument("guitar"), at, bar.root, bar.beat * 0.25, 0.2);
            band.track.Add(at, Brush(band.random), 0.1);
        }
    }
    band.Chord(band.pad, bar.at, bar.root, bar.beat * 3.6, 0.07);
}

void AccompanyLounge(SBand& band, const SBar& bar) {
    constexpr int kWalk[] = {0, 2, 4, 2};
    const SInstrument& keys = FindInstrument("epiano");
    for (int beat = 0; beat < 4; ++beat) {
        band.Bass(bar.TimeOf(2 * beat), bar.root + kWalk[beat], bar.beat * 0.85, 0.6);
        band.track.Add(bar.TimeOf(2 * beat), beat % 2 ? Brush(band.random) : Shaker(band.random), 0.06);
        if (beat % 2)
            band.track.Add(bar.TimeOf(2 * beat + 1), Shaker(band.random), 0.04);
    }
    // The chord a third up is this chord's seventh without its root, which the bass has.
    const int voicing = band.scale.IsSteady(bar.root + 2) ? bar.root + 2 : bar.root;
    // When the chord a third up is not steady in this scale, the plain chord stands in.
    band.Chord(keys, bar.at, voicing, bar.beat * 1.2, 0.2);
    band.Chord(keys, bar.TimeOf(3), voicing, bar.beat * 1.8, 0.15);
}

// Eight bars: a question that ends away from home, and its answer.
struct SVerse {
    std::array<int, 8> roots;
    // Motif i sounds over root i. The rhythms are views of string literals, so motifs can be
    // copied freely.
    std::array<SMotif, 8> motifs;
};

SVerse InventVerse(SBand& band, ePace pace) {
    const auto [first, second, third, fourth] = InventChords(band);
    const SMotif theme = InventMotif(band.random, pace);
    const SMotif reply = InventMotif(band.random, ePace::Calm);
    const SMotif turn = InventMotif(band.random, pace);
    // Starts a degree above the theme and steps down: with the theme at 5 it aims for 6, 5, 4,
    // before PlayMotif fits the notes to the chord.
    const SMotif pause{.rhythm = Choose(band.random, kClosingRhythms), .start = theme.start + 1, .moves = {-1, -1}};
    const SMotif home{.rhythm = "x-------", .start = kOctave};
    // The second half swaps the end of the chords round to close on the first: 0, 5, 3, 4 is
    // answered by 0, 5, 4, 0.
    return {.roots = {first, second, third, fourth, first, second, fourth, first},
            .motifs = {theme, reply, theme, pause, theme, reply, turn, home}};
}

} // namespace

SMotif InventMotif(CRandom& random, ePace pace) {
    SMotif motif{.rhythm = pace == ePace::Calm ? Choose(random, kCalmRhythms) : Choose(random, kLivelyRhythms)};
    // From 3 to 7, which leaves room in the range on both sides.
    motif.start = 3 + random.Below(5);
    int direction = random.Below(2) ? 1 : -1;
    int reach = 0;
    for (int& move : motif.moves) {
        // The line turns back once it is three or more degrees out in its present direction, and
        // otherwise by chance. After moves of 1 and 2 upwards the next must fall. A forced turn
        // makes no draw for the chance one.
        if (reach * direction >= 3 || random.Below(4) == 0)
            direction = -direction;
        move = direction * (random.Below(4) == 0 ? 2 : 1);
        reach += move;
    }
    return motif;
}

std::array<int, 4> InventChords(SBand& band) {
    std::vector<std::array<int, 4>> steady;
    for (const auto& roots : kProgressions) {
        if (std::ranges::all_of(roots, [&](int root) { return band.scale.IsSteady(root); }))
            steady.push_back(roots);
    }
    // Returned by value, since Choose refers into the local `steady`. The scale must leave at
    // least one progression in it.
    return Choose(band.random, steady);
}

// Walks the rhythm, turning each 'x' into a note that lasts until the next. `motif.moves` has
// eight entries, so a rhythm may hold no more than eight notes.
void PlayMotif(SBand& band, const SBar& bar, const SMotif& motif, double level) {
    const int eighths = static_cast<int>(motif.rhythm.size());
    int note = motif.start;
    int move = 0;
    for (int eighth = 0, played = 0; eighth < eighths; ++eighth) {
        if (motif.rhythm[eighth] != 'x')
            continue;
        // After the last 'x' the search gives npos, the largest value, so the minimum is the end
        // of the bar. "x--x--x-" gives the ends 3, 6 and 8.
        const int end = static_cast<int>(std::min(motif.rhythm.find('x', eighth + 1), motif.rhythm.size()));
        // Notes on a beat or longer than an eighth must fit the chord. In "xx-xx-xx" only those at
        // 3 and 7 may pass between.
        const bool stressed = eighth % 2 == 0 || end - eighth > 1;
        // Turns a move round at the edge of the range: from 10, a move of 2 would give 12, so the
        // tune aims for 8.
        if (note + move < kLowestNote || note + move > kHighestNote)
            move = -move;
        // The note found, not the one wanted, is where the next move sets out from.
        note = NearestNote(band.scale, note + move, move < 0 ? -1 : 1, bar.root, stressed);
        const double length = 0.85 * (bar.TimeOf(end) - bar.TimeOf(eighth));
        band.Play(band.lead, bar.TimeOf(eighth), note, length, level * (stressed ? 1 : 0.75));
        move = motif.moves[played++];
    }
}

void PlayPiece(SBand& band, eGroove groove) {
    const double beat = 60 / band.tempo;
    // Rounds to groups of four bars, and at least one: 84 seconds at tempo 92 are about 8.05
    // groups, so 32 bars.
    const int bars = 4 * std::max(1, static_cast<int>(std::lround(band.seconds / (16 * beat))));
    // The exact length goes back into the band, replacing the one asked for, so that it ends on a
    // bar line.
    band.seconds = bars * 4 * beat;

    // A long piece goes: first verse, second verse, first verse, third verse.
    constexpr int kForm[] = {0, 1, 0, 2};
    const ePace pace = groove == eGroove::Bouncy ? ePace::Lively : ePace::Calm;
    // All three are invented even if the piece is too short to reach them. Braces evaluate in
    // order, which fixes the order of the draws.
    const SVerse verses[] = {InventVerse(band, pace), InventVerse(band, ePace::Lively), InventVerse(band, pace)};
    for (int i = 0; i < bars; ++i) {
        // Each verse lasts eight bars, so the whole form takes 32 and then starts over. Bar 17 is
        // the second bar of the third section, which is the first verse again.
        const SVerse& verse = verses[kForm[i / 8 % std::size(kForm)]];
        const SBar bar{.at = i * 4 * beat,
                       .beat = beat,
                       .root = verse.roots[i % 8],
                       .swing = groove == eGroove::Lounge ? 0.15 : 0};
        PlayMotif(band, bar, verse.motifs[i % 8], 0.7);
        switch (groove) {
        case eGroove::Flowing: AccompanyFlowing(band, bar); break;
        case eGroove::Bouncy: AccompanyBouncy(band, bar); break;
        case eGroove::Lounge: AccompanyLounge(band, bar); break;
        }
    }
}

} // namespace bake::sound
