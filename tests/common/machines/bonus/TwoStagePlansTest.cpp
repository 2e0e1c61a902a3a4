/*
 * Checks the plans of a two-stage bonus and where its arrows land. The first stage is tried over
 * many seeds for its sum and its single largest prize, the second for values that cannot coincide.
 * ArrowDistances collects the distance of each played shot.
 */
#include "machines/bonus/twostage/TwoStagePlans.h"

#include "framework/core/JovRandom.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace testing;

namespace {

std::vector<int> ArrowDistances(const SPickPlan& plan, bool leadsOn) {
    std::vector<int> distances;
    distances.reserve(plan.picks);
    for (int shot = 0; shot < plan.picks; ++shot)
        distances.push_back(ArrowDistance(plan, shot, leadsOn));
    return distances;
}

} // namespace

TEST(TwoStagePlans, AStageThatLeadsOnEndsWithItsOneTopPrize) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        JovSeedRandom(seed);
        const SPickPlan plan = PlanFirstStage({.items = 12, .tieStep = 5}, 5, 75, true);
        ASSERT_EQ(plan.picks, 12);
        EXPECT_EQ(std::accumulate(plan.values.begin(), plan.values.end(), 0), 75);
        EXPECT_THAT(std::span(plan.values).first(11), Each(AllOf(Gt(0), Lt(plan.values.back()))));
    }
}

TEST(TwoStagePlans, EveryItemOfTheSecondStageHasAValueOfItsOwn) {
    const auto between = [](int low, int high) { return AllOf(Ge(low), Le(high)); };
    for (unsigned seed = 1; seed <= 50; ++seed) {
        JovSeedRandom(seed);
        // The award comes first and the others keep to separate bands, at least 25 apart, so no
        // two values can be equal.
        EXPECT_THAT(PlanSecondStage(300, 4).values,
                    ElementsAre(300, between(200, 275), between(325, 400), between(425, 500)));
    }
    EXPECT_THAT(PlanSecondStage(300, 3).values, SizeIs(3));
}

TEST(TwoStagePlans, AnArrowStrikesTheNearerTheMoreItWins) {
    EXPECT_THAT(ArrowDistances({6, {50, 10, 40, 20, 30, 90}}, true), ElementsAre(22, 62, 32, 52, 42, 0));
    // The 500s lie beyond the four picks and do not count. 90 and 20 share the nearest ring, 10
    // comes next, and the shot worth nothing lands far out at 72. Only a stage that leads on ends
    // at 0.
    EXPECT_THAT(ArrowDistances({4, {20, 90, 10, 0, 500, 500}}, false), ElementsAre(22, 22, 32, 72));
    EXPECT_THAT(ArrowDistances({1, {300, 250, 350}}, false), ElementsAre(22));
}
