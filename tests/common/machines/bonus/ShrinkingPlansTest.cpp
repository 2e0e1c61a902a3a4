/*
 * Draws round counts and decoys many times over and compares the set of distinct results with the
 * full range expected, so both a missing and a stray value fail.
 */
#include "machines/bonus/shrinking/ShrinkingPlans.h"

#include "framework/core/JovRandom.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;

TEST(ShrinkingPlans, ASmallAwardIsSpreadOverFewerRounds) {
    const auto roundCounts = [](int award) {
        std::set<int> counts;
        for (int draw = 0; draw < 200; ++draw)
            counts.insert(DrawRoundCount(award, 9));
        return counts;
    };
    JovSeedRandom(1);
    EXPECT_THAT(roundCounts(300), ElementsAre(3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(roundCounts(103), ElementsAre(3, 4));
    EXPECT_THAT(roundCounts(51), ElementsAre(3));
}

TEST(ShrinkingPlans, DecoysRiseIn25sToTheirLimit) {
    const auto decoys = [](int limit) {
        const std::vector<int> drawn = DrawRoundDecoys(2000, limit);
        return std::set(drawn.begin(), drawn.end());
    };
    JovSeedRandom(1);
    EXPECT_THAT(decoys(125), ElementsAre(25, 50, 75, 100, 125));
    // A limit below the first step still gives 25, so there is always a decoy to show.
    EXPECT_THAT(decoys(10), ElementsAre(25));
}
