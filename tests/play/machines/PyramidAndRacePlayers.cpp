/*
 * Plays two families of bonus games with random touches and compares what the screen shows with
 * the award. Each row ties three codes to a function that hands its touches to Play and makes its
 * final checks once Play returns.
 */
#include "machines/bonus/pyramid/PyramidBonus.h"
#include "machines/bonus/race/RaceBonus.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace {

// Touches any row, reached or not. Each level's value goes before the next one shows.
const CBonusPlayerRow kPyramids({"QD", "DV", "DR"}, [](CBonusPlay& play) {
    const SPyramidShape& shape = play.Bonus<CPyramidBonus>().Shape();
    std::vector<int> levels;
    bool showing = false;
    play.Play(
        [&] {
            const int row = play.Below(shape.rows);
            play.Tap(shape.Spot(row, play.Below(shape.Width(row))));
        },
        [&] {
            const std::vector<int> values = play.ShownValues();
            // Values are taken only when they appear after an empty look; otherwise a level that
            // stays on the screen would be added at every look.
            if (!showing)
                levels.insert(levels.end(), values.begin(), values.end());
            showing = !values.empty();
        });
    EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0), play.Award());
    EXPECT_TRUE(std::ranges::is_sorted(levels));
    EXPECT_LT(std::ssize(levels), shape.rows);
});

// The prizes stand on the screen in the order of their runners.
const CBonusPlayerRow kRaces({"LN", "QM", "ZP"}, [](CBonusPlay& play) {
    const CRaceBonus& race = play.Bonus<CRaceBonus>();
    play.Play([&] { play.TapIn(race.BoxOf(play.Below(race.ItemCount()))); });
    if (play.Award() == 0)
        return;

    const std::vector<int> prizes = play.ShownValues();
    // Must stop on a mismatch, because the winner indexes these prizes next.
    ASSERT_EQ(prizes, race.Plan().prizes);
    const int winner = race.Plan().Winner();
    EXPECT_EQ(prizes[winner], play.Award());
    for (int runner = 0; runner < std::ssize(prizes); ++runner)
        EXPECT_EQ(race.MarksOf(runner), runner == winner ? 3 : 2) << "runner " << runner;
});

} // namespace
