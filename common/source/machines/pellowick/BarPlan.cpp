/*
 * Cuts an award into at most five pieces, one for each small reel. SplitIntoBars sometimes takes a
 * ready-made row for an award of exactly the big or middle prize; otherwise it deals out the
 * largest prizes that fit onto random free reels.
 */
#include "machines/pellowick/BarPlan.h"

#include "machines/bonus/BonusPlans.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kChangePercent = 50;

// The ways to show the big prize in smaller ones, for three bonus symbols.
constexpr BarPieces kBigInChange[] = {
    {0, 200, 50, 200, 50}, {200, 0, 50, 200, 50}, {200, 50, 0, 200, 50}, {200, 50, 200, 50, 0}, {0, 50, 200, 50, 200},
    {50, 0, 200, 50, 200}, {50, 200, 0, 50, 200}, {50, 200, 50, 0, 200}, {50, 200, 50, 200, 0}, {0, 200, 200, 50, 50},
    {200, 0, 200, 50, 50}, {200, 200, 0, 50, 50}, {200, 200, 50, 0, 50}, {200, 200, 50, 50, 0}, {0, 50, 50, 200, 200},
    {50, 0, 50, 200, 200}, {50, 50, 0, 200, 200}, {50, 50, 200, 0, 200}, {50, 50, 200, 200, 0}, {0, 200, 50, 50, 200},
    {200, 0, 50, 50, 200}, {200, 50, 0, 50, 200}, {200, 50, 50, 0, 200}, {200, 50, 50, 200, 0}, {0, 50, 200, 200, 50},
    {50, 0, 200, 200, 50}, {50, 200, 0, 200, 50}, {50, 200, 200, 0, 50}, {50, 200, 200, 50, 0},
};

// Four small prizes make one middle prize, with the miss in each of the five places in turn.
constexpr BarPieces kMidInChange[] = {
    {0, 50, 50, 50, 50}, {50, 0, 50, 50, 50}, {50, 50, 0, 50, 50}, {50, 50, 50, 0, 50}, {50, 50, 50, 50, 0},
};

BarPieces DrawChange(std::span<const BarPieces> ways, int multiplier) {
    // The rows are written for a multiplier of 1 and scaled afterwards. With 2, a row that adds up
    // to 500 gives 1000, which is again the big prize.
    BarPieces pieces = ways[DrawBelow(static_cast<int>(ways.size()))];
    for (int& piece : pieces)
        piece *= multiplier;
    return pieces;
}

// With a multiplier of 1, 730 gives 500, 230 gives 200, and 30, below the smallest prize, comes
// back whole.
int LargestPrizeIn(int amount, const SBarPrizes& prizes) {
    if (amount >= prizes.Big())
        return prizes.Big();
    return amount >= prizes.Mid() ? prizes.Mid() : std::min(amount, prizes.Small());
}

} // namespace

BarPieces SplitIntoBars(int award, const SBarPrizes& prizes) {
    int slot = DrawBelow(kBarReels);
    if ((award == prizes.Big() || award == prizes.Mid()) && DrawBelow(100) < kChangePercent)
        return award == prizes.Big() ? DrawChange(kBigInChange, prizes.multiplier)
                                     : DrawChange(kMidInChange, prizes.multiplier);

    BarPieces pieces{};
    // An award of 780 at multiplier 1 goes out as 500, 200, 50 and 30, leaving one miss. An award
    // of 0 leaves five.
    for (int left = award, placed = 1; left > 0; ++placed) {
        // Zero marks a free reel, as every placed piece is above zero. The fifth piece takes all
        // that is left, so the search never starts with no reel free.
        while (pieces[slot] != 0)
            slot = DrawBelow(kBarReels);
        // The last piece need not be a prize: 2300 gives four times 500 and then 300.
        pieces[slot] = placed < kBarReels ? LargestPrizeIn(left, prizes) : left;
        left -= pieces[slot];
    }
    return pieces;
}
