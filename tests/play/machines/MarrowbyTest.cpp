/*
 * Checks that the dig bonus spreads its award and three crosses over a planned list of digs and
 * plays that list out. The table row digs at random spots, logs the frame of each dig and each new
 * running total, and compares both with the finds of the bonus. The test at the end asks PlanDigs
 * directly, for large and tiny totals.
 */
#include "framework/core/JovRandom.h"
#include "machines/marrowby/SlotMarrowby.h"
#include "state/Globals.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace {

// Digs at random. The running total must climb by each find in turn, and every dig must have its time on show.
void PlayDigs(CBonusPlay& play) {
    constexpr int kFramesPerDig = 90; // a find stays for 1.5 s, even when its chest is missing
    const auto& bonus = play.Bonus<CSlotMarrowbyBonus>();
    std::vector<int> totals;
    std::vector<std::uint64_t> digFrames;
    play.Play([&] { play.TapIn(CSlotMarrowbyBonus::SpotBox(play.Below(CSlotMarrowbyBonus::kSpotCount))); },
              [&] {
                  if (bonus.PicksMade() > std::ssize(digFrames))
                      digFrames.push_back(play.Game().Frame());
                  const std::vector<int> shown = play.ShownValues();
                  // The largest number on show is the running total; it is logged when it changes,
                  // not on every frame.
                  if (!shown.empty() && (totals.empty() || totals.back() != std::ranges::max(shown)))
                      totals.push_back(std::ranges::max(shown));
              });
    if (play.Award() == 0)
        return;

    std::vector<int> sums(bonus.Finds().begin(), bonus.Finds().end());
    // A cross adds nothing and would repeat a sum: finds of 5, 0 and 10 give the totals 5 and 15.
    std::erase(sums, 0);
    std::partial_sum(sums.begin(), sums.end(), sums.begin());
    EXPECT_EQ(totals, sums);
    EXPECT_THAT(play.ShownValues(), testing::ElementsAre(play.Award()));

    EXPECT_EQ(digFrames.size(), bonus.Finds().size());
    EXPECT_LE(bonus.PicksMade(), g_nBonusWinCount == 3 ? 7 : g_nBonusWinCount == 4 ? 10 : 14);
    // Small awards allow fewer digs: 3 asks for at least 3, while 75 asks for 6.
    EXPECT_GE(bonus.PicksMade(), std::min(play.Award(), 6));
    for (size_t dig = 1; dig < digFrames.size(); ++dig)
        EXPECT_GE(digFrames[dig] - digFrames[dig - 1], kFramesPerDig);
}

const CBonusPlayerRow kDigs({"MW"}, PlayDigs);

} // namespace

TEST(Marrowby, TheThirdCrossIsAlwaysTheLastDigAndTheOthersFallAnywhere) {
    const struct {
        // A small total cuts the digs: 5 in 9 leaves two finds and three crosses, and 1 in 14
        // leaves one find and three crosses.
        int total, digs, expectedDigs;
    } kCases[] = {{75, 6, 6}, {75, 14, 14}, {5, 9, 5}, {3, 6, 4}, {1, 14, 4}};
    JovSeedRandom(1);
    for (const auto [total, digs, expectedDigs] : kCases) {
        SCOPED_TRACE(testing::Message() << total << " in " << digs);
        std::set<int> crossed;
        for (int hunt = 0; hunt < 200; ++hunt) {
            const std::vector<int> finds = PlanDigs(total, digs);
            ASSERT_EQ(std::ssize(finds), expectedDigs);
            ASSERT_EQ(std::accumulate(finds.begin(), finds.end(), 0), total);
            ASSERT_EQ(std::ranges::count(finds, 0), 3);
            ASSERT_EQ(finds.back(), 0);
            for (int dig = 0; dig < expectedDigs; ++dig) {
                if (finds[dig] == 0)
                    crossed.insert(dig);
            }
        }
        // Over 200 hunts each place must have held a cross at least once.
        EXPECT_EQ(std::ssize(crossed), expectedDigs);
    }
}
