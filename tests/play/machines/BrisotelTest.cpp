/*
 * Plays the BZ bonus by touching five fixed spots at random, then checks that the numbers left
 * showing, at most eight, add up to the award.
 */
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

constexpr SSpot kStumps[] = {{348, 130}, {787, 188}, {538, 324}, {280, 420}, {758, 483}};

const CBonusPlayerRow kRow({"BZ"}, [](CBonusPlay& play) {
    play.Play([&] { play.Tap(kStumps[play.Below(std::size(kStumps))]); });
    const std::vector<int> tally = play.ShownValues();
    EXPECT_EQ(std::accumulate(tally.begin(), tally.end(), 0), play.Award());
    EXPECT_LE(tally.size(), 8u);
});

} // namespace
