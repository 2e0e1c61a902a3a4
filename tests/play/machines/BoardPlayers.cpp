// The games that clear their board between stages or rounds: the prizes left standing on each add up to the award.
#include "BonusPlayer.h"
#include "machines/bonus/shrinking/ShrinkingBonus.h"
#include "machines/bonus/twostage/TwoStageBonus.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

// Answers the prizes that each board showed at the last.
std::vector<std::vector<int>> PlayBoards(CBonusPlay& play, const std::function<void()>& move) {
    std::vector<std::vector<int>> boards;
    bool cleared = true;
    play.Play(move, [&] {
        const std::vector<int> shown = play.ShownValues();
        if (cleared && !shown.empty())
            boards.emplace_back();
        cleared = shown.empty();
        if (!cleared)
            boards.back() = shown;
    });

    int total = 0;
    for (const std::vector<int>& prizes : boards)
        total = std::accumulate(prizes.begin(), prizes.end(), total);
    EXPECT_EQ(total, play.Award());
    return boards;
}

const CBonusPlayerRow kTwoStages({"FZ", "OV", "GX", "UB"}, [](CBonusPlay& play) {
    const std::vector<SStageItem>& items = play.Bonus<CTwoStageBonus>().Items();
    const auto boards = PlayBoards(play, [&] {
        if (!items.empty())
            play.TapIn(items[play.Below(static_cast<int>(items.size()))].box);
    });

    EXPECT_LE(boards.size(), 2u);
    if (boards.size() == 2) {
        EXPECT_THAT(boards[0], testing::SizeIs(testing::AnyOf(6, 12)));
        EXPECT_EQ(boards[1].size(), 1u);
    }
});

const CBonusPlayerRow kShrinkingBoards({"WV", "WD"}, [](CBonusPlay& play) {
    const CShrinkingBonus& bonus = play.Bonus<CShrinkingBonus>();
    const int fullSize = bonus.BoardSize();
    const auto boards = PlayBoards(play, [&] { play.TapIn(bonus.BoxOf(play.Below(bonus.BoardSize()))); });

    EXPECT_THAT(boards, testing::Each(testing::SizeIs(1)));
    EXPECT_EQ(bonus.BoardSize(), fullSize - std::ssize(boards));
});

} // namespace
