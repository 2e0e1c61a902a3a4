/*
 * Checks how a bonus total is dealt into picks and how decoys are made from the pieces. One test
 * sweeps combinations of ending, spare, total and picks for rules that must hold in each, and the
 * others pin single examples. The tests that expect random outcomes to be spread in a certain way
 * seed the generator first.
 */
#include "machines/bonus/BonusPlans.h"

#include "framework/core/JovRandom.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

using testing::ElementsAre;

namespace {

// The values that pay: five picks ending on the marker leave four pieces. The span points into
// `plan`, which must outlive it.
std::span<const int> Pieces(const SPickPlan& plan) {
    return std::span(plan.values).first(plan.picks - (plan.EndsOnMarker() ? 1 : 0));
}

} // namespace

TEST(BonusPlans, EveryTotalIsDealtWholeAndEveryPayingPickPays) {
    constexpr int kItems = 15;
    for (eEnding ending : {eEnding::kAlways, eEnding::kUnlessAllPicked, eEnding::kCoinWhenAllPicked, eEnding::kNever})
        for (int spare : {0, 2})
            for (int total : {1, 2, 3, 7, 14, 15, 16, 75, 153, 25000})
                for (int picks = 2; picks <= kItems + 1; ++picks) {
                    SCOPED_TRACE(testing::Message() << total << " over " << picks);
                    const SPickPlan plan = PlanPicks({.ending = ending, .tinyTotalSpare = spare}, kItems, picks, total);
                    const std::span<const int> pieces = Pieces(plan);
                    ASSERT_EQ(std::ssize(plan.values), kItems);
                    // This has to stop the test, because the smallest element of an empty range is
                    // undefined.
                    ASSERT_FALSE(pieces.empty());
                    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), total);
                    EXPECT_GT(std::ranges::min(pieces), 0);
                    // A total below the number of picks cannot give each a whole piece, so the
                    // count is checked only from here up; 16 picks then count as 15.
                    if (total >= picks) {
                        EXPECT_EQ(plan.picks, std::min(picks, kItems));
                    }
                }
}

TEST(BonusPlans, TinyTotalsGetFewerPicksOrNone) {
    EXPECT_EQ(PlanPicks({}, 5, 4, 0).picks, 0);

    const SPickPlan one = PlanPicks({}, 5, 4, 1);
    EXPECT_EQ(one.picks, 1);
    EXPECT_FALSE(one.EndsOnMarker());

    EXPECT_EQ(PlanPicks({}, 6, 5, 3).picks, 3);
    // The spare is taken off the total before it limits the picks: 10 - 2 leaves 8 of the 17.
    EXPECT_EQ(PlanPicks({.tinyTotalSpare = 2}, 18, 17, 10).picks, 8);
}

TEST(BonusPlans, TheMarkerEndsAFullBoardByTheGamesRule) {
    // Counts the marked games among a hundred. With eight items, 8 picks fill the board and 7
    // leave one item over.
    const auto markersInHundred = [](eEnding ending, int picks) {
        int markers = 0;
        for (int game = 0; game < 100; ++game)
            markers += PlanPicks({.ending = ending}, 8, picks, 300).EndsOnMarker();
        return markers;
    };
    JovSeedRandom(1);
    EXPECT_EQ(markersInHundred(eEnding::kAlways, 8), 100);
    EXPECT_EQ(markersInHundred(eEnding::kUnlessAllPicked, 8), 0);
    EXPECT_EQ(markersInHundred(eEnding::kUnlessAllPicked, 7), 100);
    EXPECT_EQ(markersInHundred(eEnding::kCoinWhenAllPicked, 7), 100);
    // A coin decides here, so anything from 30 to 70 passes.
    EXPECT_NEAR(markersInHundred(eEnding::kCoinWhenAllPicked, 8), 50, 20);
    EXPECT_EQ(markersInHundred(eEnding::kNever, 7), 0);
}

TEST(BonusPlans, DecoysLieWholeStepsAboveTheSmallestPiece) {
    // Draws 2000 decoys so that every possible value should turn up, then reduces them to a sorted
    // set; `unique` removes only neighbours, hence the sort.
    const auto distinctDecoys = [](std::vector<int> pieces, SDecoyRules rules) {
        std::vector<int> decoys = MakeDecoys(pieces, 2000, rules);
        std::ranges::sort(decoys);
        decoys.erase(std::unique(decoys.begin(), decoys.end()), decoys.end());
        return decoys;
    };
    JovSeedRandom(1);
    EXPECT_THAT(distinctDecoys({1, 1, 1}, {.step = 25}), ElementsAre(1, 26, 51));
    // A single piece has no spread of its own, so `leastSpan` supplies it: 40 to 50, in steps of
    // 5.
    EXPECT_THAT(distinctDecoys({40}, {.leastSpan = 10}), ElementsAre(40, 45, 50));
    EXPECT_THAT(distinctDecoys({105, 5}, {.step = 25}), ElementsAre(5, 30, 55, 80, 105));
    EXPECT_THAT(distinctDecoys({10020, 10010}, {.leastSpan = 10}), ElementsAre(10000, 10005, 10010, 10015, 10020));
}
