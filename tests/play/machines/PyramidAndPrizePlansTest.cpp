// The arithmetic of the pyramids, of the races, of Quillmont's prizes and of Pellowick's bars.
#include "framework/core/JovRandom.h"
#include "machines/bonus/pyramid/PyramidPlan.h"
#include "machines/bonus/race/RaceBonus.h"
#include "machines/pellowick/BarPlan.h"
#include "machines/quillmont/QuillmontPrizes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

using testing::ElementsAre;

namespace {

template <class Draw>
auto Outcomes(Draw draw) {
    // Seeding first makes the thousand draws repeatable. The set holds one of each result in
    // ascending order, which lets the tests list them with ElementsAre.
    JovSeedRandom(1);
    std::set<decltype(draw())> outcomes;
    for (int i = 0; i < 1000; ++i)
        outcomes.insert(draw());
    return outcomes;
}

// The bars as they fall without change: the largest prize that fits, each on a reel drawn until one is free.
BarPieces ReplayLargestFirst(int award, const SBarPrizes& prizes) {
    // A zero is a free reel. From prizes of 500, 200 and 50, an award of 350 takes a 200 and three
    // 50s. It must fit on the five reels, or the search for a free one would never end.
    BarPieces pieces{};
    int slot = JovRandomInt(kBarReels);
    for (int left = award; left > 0; left -= pieces[slot]) {
        while (pieces[slot] != 0)
            slot = JovRandomInt(kBarReels);
        pieces[slot] = left >= prizes.Big() ? prizes.Big() : left >= prizes.Mid() ? prizes.Mid() : prizes.Small();
    }
    return pieces;
}

auto SortedBars(int award, int multiplier) {
    return Outcomes([=] {
        // Sorting drops the reel each bar fell on, so outcomes differ only in their amounts.
        BarPieces pieces = SplitIntoBars(award, {multiplier});
        std::ranges::sort(pieces);
        return pieces;
    });
}

} // namespace

TEST(PyramidPlan, HasNoMoreLevelsThanRows) {
    EXPECT_THAT(Outcomes([] { return PlanLevels(300, 3, 7).size(); }), ElementsAre(3, 4, 5));
    // The last argument is a cap: below, 6 instead of 7 takes away only the 7.
    EXPECT_THAT(Outcomes([] { return PlanLevels(300, 5, 7).size(); }), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(Outcomes([] { return PlanLevels(300, 5, 6).size(); }), ElementsAre(3, 4, 5, 6));
}

TEST(PyramidPlan, DecoysSurroundTheAwardAndNeverReadZero) {
    const std::set<int> decoys = Outcomes([] { return DrawLevelDecoy(100); });
    // There are 20 multiples of 5 from 50 to 145.
    EXPECT_EQ(decoys.size(), 20u);
    EXPECT_EQ(*decoys.begin(), 50);
    EXPECT_EQ(*decoys.rbegin(), 145);
    for (int small : {1, 4, 5, 9})
        EXPECT_THAT(Outcomes([=] { return DrawLevelDecoy(small); }), ElementsAre(5));
}

// The order of the finds is shuffled first, then the winner is drawn, then where the ladder of prizes starts.
TEST(RacePlan, DrawsTheOrderThenTheWinnerThenTheLadder) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        JovSeedRandom(seed);
        // Two finds for each of the five runners are shuffled; the winner's third comes after
        // them, so nobody else reaches three.
        std::vector steps = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
        JovShuffleArray(static_cast<int>(steps.size()), steps.data());
        const int winner = JovRandomInt(5);
        steps.push_back(winner);
        // The ladder starts between 250 and 350. From 250 the losers get 275, 325, 350 and 375,
        // since 275 + 25 would land on 300.
        int rung = 300 - 50 + 25 * JovRandomInt(5);
        std::vector<int> prizes(5, 300);
        for (int runner = 0; runner < 5; ++runner) {
            if (runner == winner)
                continue;
            rung += rung + 25 == 300 ? 50 : 25; // a step onto the award goes past it
            prizes[runner] = rung;
        }

        JovSeedRandom(seed);
        const SRacePlan plan = PlanLadderRace(300, 5);
        EXPECT_EQ(plan.steps, steps);
        EXPECT_EQ(plan.prizes, prizes);
    }
}

// The second argument is the place where the award itself stands. Smaller prizes round up and
// larger ones down: three quarters of 75 is 56.25 and gives 57, 2.25 times 75 is 168.75 and gives
// 168.
TEST(QuillmontPrizes, AreScaledFromTheAwardAndCutTowardIt) {
    EXPECT_THAT(ScalePortraitPrizes(75, 0), ElementsAre(75, 57, 38, 19));
    EXPECT_THAT(ScalePortraitPrizes(75, 1), ElementsAre(168, 75, 38, 19));
    EXPECT_THAT(ScalePortraitPrizes(100, 2), ElementsAre(250, 225, 100, 50));
    EXPECT_THAT(ScalePortraitPrizes(100, 3), ElementsAre(275, 250, 225, 100));
}

// Multiplier 1 has bars of 500, 200 and 50, and 2 doubles them. So 1000 is one bar at 2 and may
// turn into 400 + 400 + 100 + 100, but at 1 it is already 500 + 500 and stays so.
TEST(BarPlan, OnlyASinglePrizeMayComeInChange) {
    EXPECT_THAT(SortedBars(200, 1), ElementsAre(BarPieces{0, 0, 0, 0, 200}, BarPieces{0, 50, 50, 50, 50}));
    EXPECT_THAT(SortedBars(1000, 2), ElementsAre(BarPieces{0, 0, 0, 0, 1000}, BarPieces{0, 100, 100, 400, 400}));
    EXPECT_THAT(SortedBars(1000, 1), ElementsAre(BarPieces{0, 0, 0, 500, 500}));
    EXPECT_THAT(SortedBars(1250, 1), ElementsAre(BarPieces{0, 50, 200, 500, 500}));
}

TEST(BarPlan, AnAwardThatDoesNotFitStillAddsUp) {
    // 7 is less than the smallest bar, 460 is no multiple of 50, and 9000 is more than five bars
    // of 500.
    for (int award : {7, 460, 9000}) {
        for (const BarPieces& pieces : SortedBars(award, 1))
            EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), award);
    }
}

// The first reel is drawn before the chance of change, and the way of giving change after it.
TEST(BarPlan, DrawsItsReelsAndItsChangeInTheirOrder) {
    // One more draw after each split shows whether both used up equally many numbers; the wide
    // range makes a match by luck very unlikely.
    constexpr int kProbe = 1 << 20;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        for (int award : {200, 350, 1250}) {
            JovSeedRandom(seed);
            BarPieces expected{};
            if (award == 200) {
                // Drawn even when change follows and leaves it unused, or the later draws would
                // shift.
                const int slot = JovRandomInt(kBarReels);
                if (JovRandomInt(100) < 50) {
                    expected.fill(50);
                    expected[JovRandomInt(kBarReels)] = 0;
                } else {
                    expected[slot] = 200;
                }
            } else {
                expected = ReplayLargestFirst(award, {1});
            }
            const int next = JovRandomInt(kProbe);

            JovSeedRandom(seed);
            EXPECT_EQ(SplitIntoBars(award, {1}), expected) << award;
            EXPECT_EQ(JovRandomInt(kProbe), next) << award;
        }
    }
}
