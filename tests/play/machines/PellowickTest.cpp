#include "state/Globals.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

// The three prizes of the legend stay on the screen beside the reels' values.
const CBonusPlayerRow kRow({"PW"}, [](CBonusPlay& play) {
    const int multiplier = g_nBonusWinCount - 2;
    const std::vector<int> legend = play.ShownValues();
    EXPECT_THAT(legend, testing::ElementsAre(50 * multiplier, 200 * multiplier, 500 * multiplier));

    play.Play([&] { play.Tap({115 + 198 * play.Below(5), 372}); });
    const std::vector<int> values = play.ShownValues();
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), play.Award() + 750 * multiplier);
});

} // namespace
