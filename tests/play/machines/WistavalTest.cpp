/*
 * Tests the shell game at two levels. The first tests deal and pick on a bare CShellRound over
 * fifty seeds, to see where the empty shell and the black pearl end up. The last one opens the
 * real bonus and touches the strip that two boxes share, then tells from the place of the prize
 * which shell took the touch.
 */
#include "machines/wistaval/ShellRound.h"

#include "framework/core/JovRandom.h"
#include "game/GameState.h"
#include "machines/wistaval/SlotWistaval.h"
#include "platform/engine/Input.h"
#include "tests/play/PlayTest.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class WistavalBoard : public CPlayTest {};

// The round's amount, once the shells have opened: the one white number.
const engine::Label* ThePrizeOn(const CScreen& bonus) {
    for (const engine::Node* node : bonus.children()) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        // The digit test passes over white labels that hold words.
        if (label && label->isVisible() && label->color() == engine::kWhite && !label->text().empty() &&
            label->text().find_first_not_of("0123456789") == std::string::npos)
            return label;
    }
    return nullptr;
}

} // namespace

TEST(ShellRound, TheEmptyShellDodgesThePlayer) {
    constexpr int kBoardSize = 5;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        JovSeedRandom(seed);
        CShellRound round;
        round.Deal(kBoardSize, 100, 100);
        // Touching the empty shell on purpose moves it one slot on, and from slot 4 round to 0.
        const int touched = round.EmptySlot();
        ASSERT_LT(touched, kBoardSize);
        round.Pick(touched);
        EXPECT_EQ(round.EmptySlot(), (touched + 1) % kBoardSize);
        EXPECT_EQ(round.ShellAt(round.EmptySlot()), CShellRound::kEmptyShell);
        EXPECT_NE(round.ShellAt(touched), CShellRound::kEmptyShell);

        round.Deal(kBoardSize, 0, 100);
        EXPECT_GE(round.EmptySlot(), kBoardSize) << "the last board has no empty shell";
    }
}

TEST(ShellRound, TheBestValueLiesOnTheBlackPearl) {
    constexpr int kPicked = 3;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        JovSeedRandom(seed);
        CShellRound round;
        round.Deal(CShellRound::kShells, 150, 400);
        round.Pick(kPicked);
        // No decoy is above 125 here, so the pearl lies under the picked shell. In the second deal
        // a decoy of 150 takes it away.
        EXPECT_EQ(round.BlackPearlSlot(), kPicked);
        EXPECT_THAT(round.Decoys(), Each(Le(125)));

        round.Deal(CShellRound::kShells, 145, 145);
        round.Pick(kPicked);
        std::vector<int> shown = round.Decoys();
        EXPECT_THAT(shown, Contains(150));
        // The picked and the empty slot are cleared so that neither can be the largest; what is
        // left is the decoy that should hold the pearl.
        shown[kPicked] = shown[round.EmptySlot()] = 0;
        EXPECT_EQ(round.BlackPearlSlot(), std::ranges::max_element(shown) - shown.begin());
    }
}

// A shell's box reaches into the row below it.
TEST_F(WistavalBoard, TheUpperShellTakesATouchWhereTwoBoxesMeet) {
    constexpr int kUpper = 0;
    constexpr int kLower = 4;
    Launch();
    ASSERT_TRUE(Game().Open(kScene_WistavalGame)) << Game().Error();
    ASSERT_TRUE(Game().UntilState(kState_Idle));
    JovSeedRandom(1);
    ASSERT_TRUE(Game().Bonus(3)) << Game().Error();
    const auto& bonus = dynamic_cast<const CSlotWistavalBonus&>(*CScreen::Running());
    const SDesignRect upper = bonus.BoxOf(kUpper);
    const SDesignRect lower = bonus.BoxOf(kLower);
    // Without an overlap the point halfway between the two edges would lie in neither box.
    ASSERT_GT(upper.y + upper.height, lower.y);
    const SSpot between = {static_cast<int>(upper.x + upper.width / 2),
                           static_cast<int>(lower.y + upper.y + upper.height) / 2};

    const engine::Label* prize = nullptr;
    ASSERT_TRUE(Game().Until(
        [&] {
            prize = ThePrizeOn(bonus);
            if (!prize) {
                // Touches are repeated until the prize shows, and none follows it.
                engine::Input::shared().touchBegan(ToScreen(between));
                engine::Input::shared().touchEnded(ToScreen(between));
            }
            return prize != nullptr;
        },
        20 * kSecond));
    EXPECT_TRUE(upper.Contains(prize->position()));
    // Both checks are needed, as a prize within the shared strip would pass the first for either
    // shell.
    EXPECT_FALSE(lower.Contains(prize->position()));
}
