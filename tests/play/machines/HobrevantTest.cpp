/*
 * Checks how the orb bonus splits its award into picks, and that the screen shows that award.
 * PlanOrbs turns two level awards into one list of values, the picks first and the decoys after
 * them, and the tests read that list. The table row instead taps orbs at random until the bonus
 * ends and compares the labels with the award.
 */
#include "framework/core/JovRandom.h"
#include "machines/hobrevant/SlotHobrevant.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <numeric>
#include <ranges>
#include <set>

namespace {

int Sum(std::span<const int> values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

bool ShowsAnUpperValue(const engine::Node& bonus) {
    return std::ranges::any_of(bonus.children(), [](const engine::Node* node) {
        if (!dynamic_cast<const engine::Label*>(node) || !node->isVisible())
            return false;
        for (int orb = 0; orb < kOrbsPerLevel; ++orb) {
            if (CSlotHobrevantBonus::OrbBox(orb).Contains(node->position()))
                return true;
        }
        return false;
    });
}

// Touches locked orbs too.
const CBonusPlayerRow kRow({"HB"}, [](CBonusPlay& play) {
    play.Play([&] { play.TapIn(CSlotHobrevantBonus::OrbBox(play.Below(kOrbs))); });
    // A label in the searched boxes must appear exactly when more values are shown than one level
    // holds.
    EXPECT_EQ(ShowsAnUpperValue(play.Bonus()), std::ssize(play.ShownValues()) > kOrbsPerLevel);
    EXPECT_EQ(Sum(play.ShownValues()), play.Award());
});

} // namespace

TEST(OrbPlan, TheLevelsDecideThePicks) {
    struct SCase {
        int first, second, fewest, most, lowerOrbsPay;
    };
    for (const SCase& c : {SCase{75, 0, 5, 7, 75},
                           {500, 0, 5, 15, 500},
                           {100, 750, 24, 27, 200},
                           {100, 500, 20, 23, 200},
                           {150, 750, 24, 27, 150},
                           {150, 1000, 28, 30, 150}}) {
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.second);
        std::set<int> picks;
        for (unsigned seed = 0; seed < 200; ++seed) {
            JovSeedRandom(seed);
            const SPickPlan plan = PlanOrbs(c.first, c.second);
            const std::span found = std::span(plan.values).first(plan.picks);
            picks.insert(plan.picks);
            ASSERT_EQ(std::ssize(plan.values), kOrbs);
            EXPECT_TRUE(plan.EndsOnMarker());
            // The marker is the one zero, so no paying orb or decoy may be worth nothing.
            EXPECT_EQ(std::ranges::count(plan.values, 0), 1);
            EXPECT_EQ(Sum(found), c.first + c.second);
            // The picks of the lower level need not add up to the first award: with 100 and 750
            // they pay 200, which leaves 650 for the upper level.
            EXPECT_EQ(Sum(found.first(std::min(plan.picks, kOrbsPerLevel))), c.lowerOrbsPay);
        }
        // Over 200 seeds both ends of the range must turn up; staying within it is not enough.
        EXPECT_EQ(*picks.begin(), c.fewest);
        EXPECT_EQ(*picks.rbegin(), c.most);
    }
}

// With every prize alike the decoys have no room to differ, yet each is still a draw, so that a seed replays the same
// game after them.
TEST(OrbPlan, PrizesThatAllMatchStillDrawTheirDecoys) {
    constexpr unsigned kSeed = 3;
    constexpr int kDraws = 1 + 3 + (kOrbs - 2); // the pick count, three chunks of 5, the decoys
    JovSeedRandom(kSeed);
    const SPickPlan plan = PlanOrbs(20, 0);
    const int next = JovRandomInt(1000);

    ASSERT_EQ(plan.picks, 2);
    EXPECT_THAT(std::span(plan.values).first(2), testing::ElementsAre(20, 0));
    EXPECT_THAT(std::span(plan.values).subspan(2), testing::Each(20));
    JovSeedRandom(kSeed);
    // Relies on a draw moving the generator one step whatever its bound, so a bound of 2 can stand
    // for the real ones.
    for (int draw = 0; draw < kDraws; ++draw)
        JovRandomInt(2);
    EXPECT_EQ(JovRandomInt(1000), next);
}
