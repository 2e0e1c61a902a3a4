// The arithmetic of the pyramids, of Quillmont's prizes and of Pellowick's bars.
#include "framework/core/JovRandom.h"
#include "machines/bonus/pyramid/PyramidPlan.h"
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
    JovSeedRandom(1);
    std::set<decltype(draw())> outcomes;
    for (int i = 0; i < 1000; ++i)
        outcomes.insert(draw());
    return outcomes;
}

auto SortedBars(int award, int multiplier) {
    return Outcomes([=] {
        BarPieces pieces = SplitIntoBars(award, {multiplier});
        std::ranges::sort(pieces);
        return pieces;
    });
}

} // namespace

TEST(PyramidPlan, HasNoMoreLevelsThanRows) {
    EXPECT_THAT(Outcomes([] { return PlanLevels(300, 3, 7).size(); }), ElementsAre(3, 4, 5));
    EXPECT_THAT(Outcomes([] { return PlanLevels(300, 5, 7).size(); }), ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(Outcomes([] { return PlanLevels(300, 5, 6).size(); }), ElementsAre(3, 4, 5, 6));
}

TEST(PyramidPlan, DecoysSurroundTheAwardAndNeverReadZero) {
    const std::set<int> decoys = Outcomes([] { return DrawLevelDecoy(100); });
    EXPECT_EQ(decoys.size(), 20u);
    EXPECT_EQ(*decoys.begin(), 50);
    EXPECT_EQ(*decoys.rbegin(), 145);
    for (int small : {1, 4, 5, 9})
        EXPECT_THAT(Outcomes([=] { return DrawLevelDecoy(small); }), ElementsAre(5));
}

TEST(QuillmontPrizes, AreScaledFromTheAwardAndCutTowardIt) {
    EXPECT_THAT(ScalePortraitPrizes(75, 0), ElementsAre(75, 57, 38, 19));
    EXPECT_THAT(ScalePortraitPrizes(75, 1), ElementsAre(168, 75, 38, 19));
    EXPECT_THAT(ScalePortraitPrizes(100, 2), ElementsAre(250, 225, 100, 50));
    EXPECT_THAT(ScalePortraitPrizes(100, 3), ElementsAre(275, 250, 225, 100));
}

TEST(BarPlan, OnlyASinglePrizeMayComeInChange) {
    EXPECT_THAT(SortedBars(200, 1), ElementsAre(BarPieces{0, 0, 0, 0, 200}, BarPieces{0, 50, 50, 50, 50}));
    EXPECT_THAT(SortedBars(1000, 2), ElementsAre(BarPieces{0, 0, 0, 0, 1000}, BarPieces{0, 100, 100, 400, 400}));
    EXPECT_THAT(SortedBars(1000, 1), ElementsAre(BarPieces{0, 0, 0, 500, 500}));
    EXPECT_THAT(SortedBars(1250, 1), ElementsAre(BarPieces{0, 50, 200, 500, 500}));
}

TEST(BarPlan, AnAwardThatDoesNotFitStillAddsUp) {
    for (int award : {7, 460, 9000}) {
        for (const BarPieces& pieces : SortedBars(award, 1))
            EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), award);
    }
}
