/*
 * Plays the KR bonus by touching one spot until it ends and sums the prizes shown. A separate test
 * plays CTicTacToe without a screen over 300 seeds and gathers how each game came out.
 */
#include "framework/core/JovRandom.h"
#include "machines/crestomir/TicTacToe.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>

namespace {

const CBonusPlayerRow kRow({"KR"}, [](CBonusPlay& play) {
    play.Play([&] { play.Tap({799, 412}); });
    const std::vector<int> prizes = play.ShownValues();
    EXPECT_EQ(std::accumulate(prizes.begin(), prizes.end(), 0), play.Award());
});

// True only for exactly three boxes; a line with a fourth box beside it does not count.
bool IsLine(const std::set<int>& boxes) {
    const std::set<std::set<int>> lines = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                           {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    return lines.contains(boxes);
}

} // namespace

TEST(TicTacToe, TheEmceeAnswersAsTheCountOfXsDemands) {
    std::map<size_t, std::set<std::pair<size_t, int>>> osAndMissesByXs;
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        JovSeedRandom(seed);
        CTicTacToe game;
        game.SetupBoard(500, 3 + seed % 3);
        std::set<int> xs, os;
        int misses = 0;
        const auto isFree = [&](int box) { return !xs.contains(box) && !os.contains(box); };
        while (game.PlayerCanMove()) {
            EXPECT_FALSE(IsLine(os)) << "the game goes on after the emcee's line";
            EXPECT_TRUE(isFree(game.GetRandFreeBox()));
            const int box = game.MovePlayer().box;
            EXPECT_TRUE(isFree(box));
            xs.insert(box);
            // The game may end on an X, which then gets no answer.
            if (!game.EmceeCanMove())
                break;
            const STicTacToeMove answer = game.MoveEmcee();
            EXPECT_TRUE(isFree(answer.box));
            if (answer.misses)
                ++misses;
            else
                os.insert(answer.box);
        }
        EXPECT_EQ(IsLine(os), xs.size() <= 6);
        // Games with the same outcome fall together, so one pair for each count of Xs means that
        // the count alone decides. Four Xs meet three Os and one miss, while seven meet two Os and
        // four misses, the last X being unanswered.
        osAndMissesByXs[xs.size()].emplace(os.size(), misses);
    }
    const decltype(osAndMissesByXs) expected = {{3, {{3, 0}}}, {4, {{3, 1}}}, {5, {{3, 2}}}, {6, {{3, 3}}},
                                                {7, {{2, 4}}}, {8, {{1, 6}}}, {9, {{0, 8}}}};
    // Equality also demands that every count from 3 to 9 turns up among the seeds.
    EXPECT_EQ(osAndMissesByXs, expected);
}
