// The games that clear their board between stages or rounds: the prizes left standing on each add up to the award.
#include "machines/bonus/shrinking/ShrinkingBonus.h"
#include "machines/bonus/twostage/TwoStageBonus.h"
#include "platform/engine/Files.h"
#include "platform/engine/Sprite.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

// Answers the prizes that each board showed at the last.
std::vector<std::vector<int>> PlayBoards(
    CBonusPlay& play, const std::function<void()>& move, const std::function<void()>& watch = [] {}) {
    std::vector<std::vector<int>> boards;
    // Starts as cleared so that the first values seen open a board.
    bool cleared = true;
    play.Play(move, [&] {
        watch();
        const std::vector<int> shown = play.ShownValues();
        // A board begins when values follow an empty screen, and later frames overwrite it until
        // the screen empties again. Frames showing {5}, {5, 7}, nothing and {9} give the boards
        // {5, 7} and {9}, with a total of 21. Two boards without an empty frame between them would
        // be taken for one.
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

// Answers how many stages there were.
size_t PlayStages(
    CBonusPlay& play, const std::function<void()>& watch = [] {}) {
    // Held by reference, so that each move sees the items as they stand at that time.
    const std::vector<SStageItem>& items = play.Bonus<CTwoStageBonus>().Items();
    const auto boards = PlayBoards(
        play,
        [&] {
            // Below divides by its argument, so an empty list must not reach it.
            if (!items.empty())
                play.TapIn(items[play.Below(static_cast<int>(items.size()))].box);
        },
        watch);

    EXPECT_LE(boards.size(), 2u);
    // In a game of two stages the first board ends with all its 6 or 12 prizes shown, and the
    // second with a single one.
    if (boards.size() == 2) {
        EXPECT_THAT(boards[0], testing::SizeIs(testing::AnyOf(6, 12)));
        EXPECT_EQ(boards[1].size(), 1u);
    }
    return boards.size();
}

using Lines = std::vector<std::string>;

// A line is named by what follows `prefix` in its sheet's name. Winks come at random, and are passed over.
void PlayWithHost(CBonusPlay& play, const std::string& prefix, const Lines& oneStage, const Lines& twoStages) {
    Lines lines;
    const size_t stages = PlayStages(play, [&] {
        for (const engine::Node* node : play.Bonus().children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            const size_t start =
                sprite && sprite->texture() ? sprite->texture()->file().find(prefix) : std::string::npos;
            if (start == std::string::npos)
                continue;
            // The line is the text between the prefix and the first dot, so a sheet named with
            // fz_bonus_mc_find_gold gives find_gold.
            const std::string name = sprite->texture()->file().substr(start + prefix.size());
            const std::string line = name.substr(0, name.find('.'));
            // A sheet stays up for many frames, so a line is noted only when it differs from the
            // last one noted.
            if (line != "wink" && (lines.empty() || lines.back() != line))
                lines.push_back(line);
        }
    });
    // The lines are compared only if a board was seen and no file was missing, since they are
    // known by their sheets alone.
    if (stages > 0 && engine::files::missing().empty()) {
        EXPECT_EQ(lines, stages == 1 ? oneStage : twoStages);
    }
}

// Constructing a row enters its player in the table; the object has no further use.
const CBonusPlayerRow kArchery({"GX", "UB"}, [](CBonusPlay& play) { PlayStages(play); });

const CBonusPlayerRow kCaptain({"FZ"}, [](CBonusPlay& play) {
    PlayWithHost(play, "fz_bonus_mc_", {"find_gold", "well_done_matey"},
                 {"find_gold", "go_treasure_cove", "well_done_matey"});
});

const CBonusPlayerRow kLeprechaun({"OV"}, [](CBonusPlay& play) {
    PlayWithHost(play, "ov_bonus_lep_", {"welcome", "shamrocks_lucky"},
                 {"welcome", "find_treasure", "welcome_rainbow", "shamrocks_lucky"});
});

const CBonusPlayerRow kShrinkingBoards({"WV", "WD"}, [](CBonusPlay& play) {
    const CShrinkingBonus& bonus = play.Bonus<CShrinkingBonus>();
    // Read before play, because the board gets smaller as the game goes on.
    const int fullSize = bonus.BoardSize();
    const auto boards = PlayBoards(play, [&] { play.TapIn(bonus.BoxOf(play.Below(bonus.BoardSize()))); });

    EXPECT_THAT(boards, testing::Each(testing::SizeIs(1)));
    // Each board played costs one box: a full size of 5 and three boards must leave 2. The signed
    // ssize keeps the subtraction from wrapping.
    EXPECT_EQ(bonus.BoardSize(), fullSize - std::ssize(boards));
});

} // namespace
