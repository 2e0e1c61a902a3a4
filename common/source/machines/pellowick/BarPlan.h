// How Pellowick's award is cut into the bar prizes that its five small reels stop on. Amounts are in line bets.
#pragma once

#include <array>

constexpr int kBarReels = 5;

// What one, two and three bars pay.
struct SBarPrizes {
    int multiplier = 1;

    constexpr int Small() const { return 50 * multiplier; }
    constexpr int Mid() const { return 200 * multiplier; }
    constexpr int Big() const { return 500 * multiplier; }
};

// By order of stopping; 0 is a miss.
using BarPieces = std::array<int, kBarReels>;

// The largest prizes that fit, on reels drawn at random. An award that is just the big or the middle prize comes in
// smaller ones half of the time. The pieces always add up to the award: the last takes what no prize fits.
BarPieces SplitIntoBars(int award, const SBarPrizes& prizes);
