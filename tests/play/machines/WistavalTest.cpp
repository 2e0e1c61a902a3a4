#include "machines/wistaval/ShellRound.h"

#include "framework/core/JovRandom.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(ShellRound, TheEmptyShellDodgesThePlayer) {
    constexpr int kBoardSize = 5;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        JovSeedRandom(seed);
        CShellRound round;
        round.Deal(kBoardSize, 100, 100);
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
        EXPECT_EQ(round.BlackPearlSlot(), kPicked);
        EXPECT_THAT(round.Decoys(), Each(Le(125)));

        round.Deal(CShellRound::kShells, 145, 145);
        round.Pick(kPicked);
        std::vector<int> shown = round.Decoys();
        EXPECT_THAT(shown, Contains(150));
        shown[kPicked] = shown[round.EmptySlot()] = 0;
        EXPECT_EQ(round.BlackPearlSlot(), std::ranges::max_element(shown) - shown.begin());
    }
}
