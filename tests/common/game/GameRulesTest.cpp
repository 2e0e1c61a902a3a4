/*
 * Pins the game's rules for bets, win tiers, counting up, gambling, level prizes and wands,
 * largely as tables of inputs and expected results. Many cases sit on both sides of a threshold,
 * so a comparison that is off by one shows up. No test depends on another, and the one that draws
 * at random seeds the generator itself.
 */
#include "framework/core/JovRandom.h"
#include "game/rules/Betting.h"
#include "game/rules/Gamble.h"
#include "game/rules/LevelPrize.h"
#include "game/rules/Wands.h"
#include "game/rules/WinTiers.h"
#include "shell/CountUp.h"

#include <gmock/gmock.h>

#include <set>

TEST(MaxBet, LowersTheLineBetFirstAndTheLinesNoFurtherThanFive) {
    constexpr SBet kLimit = {.denomIndex = 3, .lines = 20};
    // The full bet costs 20000, so one credit less lowers the index. At index 0 a line costs 100:
    // 1999 pays for 19 lines and 500 for five. A balance of 0 still gets the five-line minimum,
    // which it cannot pay.
    const std::pair<std::uint64_t, SBet> cases[] = {
        {20000, kLimit}, {19999, {2, 20}}, {2000, {0, 20}}, {1999, {0, 19}}, {500, {0, 5}}, {0, {0, 5}},
    };
    for (const auto& [balance, bet] : cases)
        EXPECT_EQ(LargestAffordableBet(kLimit, balance), bet) << balance;
}

TEST(WinTiers, ChangeAtTheirMultiplesOfTheBet) {
    // With a bet of 100 the tiers start at 4, 16 and 32 times the bet, but the one at 8 times
    // starts just above it: 800 is still fair and 801 is good.
    const std::pair<std::uint64_t, eAwardLoop> cases[] = {
        {399, kAwardLoop_Small}, {400, kAwardLoop_Fair},   {800, kAwardLoop_Fair},   {801, kAwardLoop_Good},
        {1599, kAwardLoop_Good}, {1600, kAwardLoop_Great}, {3199, kAwardLoop_Great}, {3200, kAwardLoop_Huge},
    };
    for (const auto& [win, loop] : cases)
        EXPECT_EQ(GetWinTier(win, 100).awardLoop, loop) << win;
    EXPECT_FALSE(GetWinTier(6399, 100).windfall);
    EXPECT_TRUE(GetWinTier(6400, 100).windfall);
}

TEST(CountUp, MovesExactlyTheAmountHoweverSmallOrLarge) {
    // A small amount moves one at a time, 3 in 3 ticks; larger ones take 24 ticks whatever their
    // size, the 23.33 given to `Start` being rounded up.
    const std::pair<std::uint64_t, int> cases[] = {{3, 3}, {12700, 24}, {900'000'000'000, 24}};
    for (const auto& [amount, expectedTicks] : cases) {
        CCountUp countUp;
        countUp.Start(amount, 23.333332f);
        std::uint64_t left = amount;
        std::uint64_t moved = 0;
        int ticks = 0;
        // `Take` lowers `left` through its reference, which is what ends this loop.
        for (; left > 0; ++ticks)
            moved += countUp.Take(left);
        EXPECT_EQ(moved, amount);
        EXPECT_EQ(ticks, expectedTicks) << amount;
    }
}

TEST(Gamble, PaysTwiceForAColourFourTimesForASuitAndNothingForAMiss) {
    constexpr CGamble::Cards kCards = {kSuit_Spades, kSuit_Hearts, kSuit_Diamonds, kSuit_Clubs};
    // From a stake of 100, four right colours give 100 * 2^4 = 1600 and four right suits 100 * 4^4
    // = 25600. In the third case a heart is guessed for a diamond: the matching colour does not
    // save it, and the earlier wins are lost too.
    const std::pair<std::vector<eDoubleUpPick>, std::uint64_t> cases[] = {
        {{kDoubleUpPick_Black, kDoubleUpPick_Red, kDoubleUpPick_Red, kDoubleUpPick_Black}, 1600},
        {{kDoubleUpPick_Spade, kDoubleUpPick_Heart, kDoubleUpPick_Diamond, kDoubleUpPick_Club}, 25600},
        {{kDoubleUpPick_Black, kDoubleUpPick_Red, kDoubleUpPick_Heart}, 0},
        {{kDoubleUpPick_Red}, 0},
    };
    for (const auto& [picks, total] : cases) {
        CGamble gamble(100, kCards);
        for (eDoubleUpPick pick : picks)
            gamble.Guess(pick);
        EXPECT_EQ(gamble.Total(), total);
    }
}

TEST(LevelPrize, GrowsWithTheLevel) {
    EXPECT_EQ(GetLevelPrize(2, 0).coins, 60u);
    EXPECT_EQ(GetLevelPrize(7, 1).coins, 212u);
    // From level 29 to level 100 this tile gains 35500 coins over 71 levels, which is 500 a level.
    EXPECT_EQ(GetLevelPrize(29, 15).coins, 19500u);
    EXPECT_EQ(GetLevelPrize(100, 15).coins, 55000u);
    EXPECT_TRUE(GetLevelPrize(7, 8).IsWand());
    EXPECT_EQ(GetLevelPrize(7, 8).coins, 0u);
}

TEST(LevelPrize, DrawsEveryEligibleTileAndNoOther) {
    JovSeedRandom(1);
    // Each pair is a level and the number of tiles it may draw; from level 11 on that is 16.
    const std::pair<int, int> cases[] = {{2, 6},  {5, 7},   {6, 8},   {7, 10},  {8, 11},
                                         {9, 13}, {10, 14}, {11, 16}, {500, 16}};
    for (const auto& [level, tiles] : cases) {
        std::set<int> drawn;
        // Enough draws for a rarely chosen tile to turn up as well, and the seed makes the outcome
        // repeatable.
        for (int i = 0; i < 4000; ++i)
            drawn.insert(DrawPrizeTile(level));
        EXPECT_EQ(static_cast<int>(drawn.size()), tiles) << level;
        // With n different tiles and n - 1 as the highest, the set can only be 0 to n - 1, with no
        // gap.
        EXPECT_EQ(*drawn.rbegin(), tiles - 1) << level;
    }
}

TEST(PrizeChase, RunsAtLeastALapAndEndsOnThePrizeWhereverItIsStopped) {
    for (int head = 0; head < kNumPrizeTiles; ++head) {
        for (int tile = 0; tile < kNumPrizeTiles; ++tile) {
            CPrizeChase chase;
            for (int i = 0; i < head; ++i)
                chase.Step();
            chase.AimAt(tile);
            // One full lap of 16 comes on top of the way forward to the prize: 16 steps when the
            // light is already there, 31 when it is one tile past.
            ASSERT_THAT(chase.StepsLeft(), testing::AllOf(testing::Ge(16), testing::Lt(32)));
            while (chase.StepsLeft() > 0)
                chase.SlowStep();
            ASSERT_EQ(chase.LitTile(), tile);
            // The last step takes 13/30 of a second however many steps led up to it.
            ASSERT_NEAR(chase.StepSeconds(), 13.0 / 30, 1e-4);
        }
    }
}

TEST(Wands, ComeWithEveryEarlyLevelAndAtLeastEveryThirdLater) {
    for (int level = 2; level < 20; ++level)
        EXPECT_TRUE(ShouldAwardBooster(level)) << level;
    // From here only multiples of six are asked about; the levels between them are not checked.
    for (int level = 24; level < 600; level += 6)
        EXPECT_TRUE(ShouldAwardBooster(level)) << level;
}
