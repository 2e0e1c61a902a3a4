/*
 * Checks how a bonus total is broken up before play: into picks and decoys, rounds, a second
 * stage, race results and prize ladders. A plan from PlanPicks lists the values to be played
 * first, the last of which may be a marker worth nothing, and then the decoys. Some tests compare
 * exact results, others repeat a random deal until its whole range shows.
 */
#include "machines/bonus/BonusPlans.h"

#include "framework/core/JovRandom.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

using testing::ElementsAre;

namespace {

// Drops the decoys, and the marker if the picks end on one. The span looks into plan.values, so
// the plan must outlive it.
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
                    ASSERT_FALSE(pieces.empty());
                    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), total);
                    EXPECT_GT(std::ranges::min(pieces), 0);
                    // A total below the number of picks cannot give each one something, so fewer
                    // are allowed then. At 16 picks the 15 items are the cap.
                    if (total >= picks) {
                        EXPECT_EQ(plan.picks, std::min(picks, kItems));
                    }
                }
}

TEST(BonusPlans, APlanDrawsOnceForEveryChunkAndThenOnceForEveryDecoy) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        JovSeedRandom(seed);
        std::vector<int> expected = {5, 5, 0};
        // Of the 27, both paying picks get 5 first; the other 17 go out as 5, 5, 5 and 2, with one
        // draw each. The zero is the marker.
        for (int chunk : {5, 5, 5, 2})
            expected[JovRandomInt(2)] += chunk;
        // The decoy rounds its draw up to a multiple of 5: 12 gives (12 + 4) / 5 * 5 = 15. It has
        // to be drawn after the chunks, or the replay under the same seed differs.
        expected.push_back(std::min(expected[0], expected[1]) + (JovRandomInt(50) + 4) / 5 * 5);

        JovSeedRandom(seed);
        EXPECT_EQ(PlanPicks({}, 4, 3, 27).values, expected);
    }
}

TEST(BonusPlans, TinyTotalsGetFewerPicksOrNone) {
    EXPECT_EQ(PlanPicks({}, 5, 4, 0).picks, 0);

    const SPickPlan one = PlanPicks({}, 5, 4, 1);
    EXPECT_EQ(one.picks, 1);
    EXPECT_FALSE(one.EndsOnMarker());

    EXPECT_EQ(PlanPicks({}, 6, 5, 3).picks, 3);
    EXPECT_EQ(PlanPicks({.tinyTotalSpare = 2}, 18, 17, 10).picks, 8);
}

TEST(BonusPlans, TheMarkerEndsAFullBoardByTheGamesRule) {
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
    // A fair coin over 100 games has a standard deviation of 5, so 20 allows four of them.
    EXPECT_NEAR(markersInHundred(eEnding::kCoinWhenAllPicked, 8), 50, 20);
    EXPECT_EQ(markersInHundred(eEnding::kNever, 7), 0);
}

TEST(BonusPlans, DecoysLieWholeStepsAboveTheSmallestPiece) {
    const auto distinctDecoys = [](std::vector<int> pieces, SDecoyRules rules) {
        std::vector<int> decoys = MakeDecoys(pieces, 2000, rules);
        std::ranges::sort(decoys);
        decoys.erase(std::unique(decoys.begin(), decoys.end()), decoys.end());
        return decoys;
    };
    JovSeedRandom(1);
    EXPECT_THAT(distinctDecoys({1, 1, 1}, {.step = 25}), ElementsAre(1, 26, 51));
    EXPECT_THAT(distinctDecoys({40}, {.leastSpan = 10}), ElementsAre(40, 45, 50));
    EXPECT_THAT(distinctDecoys({105, 5}, {.step = 25}), ElementsAre(5, 30, 55, 80, 105));
    // This range starts at 10000, below its smallest piece of 10010, and stops at the largest.
    EXPECT_THAT(distinctDecoys({10020, 10010}, {.leastSpan = 10}), ElementsAre(10000, 10005, 10010, 10015, 10020));
}

TEST(BonusPlans, RoundsEndOnTheMarkerHoweverSmallTheTotal) {
    EXPECT_THAT(DealRounds(1, 5), ElementsAre(1, 0));
    EXPECT_THAT(DealRounds(3, 5), testing::AnyOf(ElementsAre(1, 2, 0), ElementsAre(2, 1, 0)));
    EXPECT_THAT(DealRounds(300, 9), testing::SizeIs(9));
}

TEST(BonusPlans, ASecondStageTakesItsShareAndTheFirstEndsOnItsLargestPiece) {
    EXPECT_EQ(HoldBackSecondStage(999), 0);
    std::set<int> shares;
    for (int game = 0; game < 500; ++game)
        shares.insert(HoldBackSecondStage(1000));
    EXPECT_THAT(shares, ElementsAre(200, 225, 250, 275, 300, 325, 350, 375, 400));

    const auto arranged = [](std::vector<int> pieces) {
        MakeLastTheLargest(pieces, 25);
        return pieces;
    };
    EXPECT_THAT(arranged({90, 40, 10}), ElementsAre(10, 40, 90));
    // One of the three 90s changes places with the 10, then another gives it 25: 90 - 25 = 65 and
    // 90 + 25 = 115, and the sum is still 280. Two 5s have no 25 to give and stay tied.
    EXPECT_THAT(arranged({90, 90, 90, 10}), ElementsAre(65, 90, 10, 115));
    EXPECT_THAT(arranged({5, 5}), ElementsAre(5, 5));
}

TEST(BonusPlans, OnlyTheWinnerOfARaceIsWorthTheAward) {
    EXPECT_THAT(ShuffleRace(3, 2), testing::UnorderedElementsAre(0, 0, 1, 1, 2, 2));
    std::set<std::vector<int>> ladders;
    for (int game = 0; game < 200; ++game)
        ladders.insert(MakePrizeLadder(100, 3, 1));
    // The winner at index 1 keeps the 100; the other two take neighbouring steps of 25 that skip
    // it, so no loser shows the award.
    EXPECT_THAT(ladders, ElementsAre(ElementsAre(75, 100, 125), ElementsAre(125, 100, 150), ElementsAre(150, 100, 175),
                                     ElementsAre(175, 100, 200)));
}
