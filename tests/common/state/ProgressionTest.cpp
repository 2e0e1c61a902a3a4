/*
 * Pins down the numbers behind a player's progress: experience per level, unlocks, limits, timed
 * bonuses and the score that carries a balance. Expected values are written out in full, so a
 * change to a formula shows up here. Several functions read globals and the clock, which the tests
 * set first.
 */
#include "tests/support/StateTest.h"

namespace {

using Progression = CStateTest;

TEST_F(Progression, TheCurvePassesThroughItsLandmarks) {
    // The pairs show the cost of single levels: 1,000 points from 1 to 2, 80,000 from 17 to 18,
    // 82,500 from 28 to 29, and 2,500,000 from 996 to 997 as well as from 8000 to 8001.
    const std::pair<int, std::uint64_t> landmarks[] = {
        {1, 0},        {2, 1000},         {17, 364000},      {18, 444000},        {28, 1244000},
        {29, 1326500}, {996, 1251174000}, {997, 1253674000}, {8000, 18761174000}, {8001, 18763674000}};
    for (const auto& [level, points] : landmarks)
        EXPECT_EQ(GetExperienceForLevel(level), points) << level;
}

TEST_F(Progression, EachLevelBeginsAtExactlyItsExperience) {
    for (int level = 2; level <= kMaxLevel; ++level) {
        // The global counts hundredths of a point: level 2 begins at 1,000 points, so at 100,000,
        // and 99,999 is still level 1.
        g_nExperience = GetExperienceForLevel(level) * 100;
        ASSERT_EQ(GetLevel(), level);
        --g_nExperience;
        ASSERT_EQ(GetLevel(), level - 1);
    }
    g_nExperience = UINT64_MAX;
    EXPECT_EQ(GetLevel(), kMaxLevel);
    g_nExperience = 250000;
    EXPECT_FLOAT_EQ(CalculateExperienceBarPercent(GetExperience()), 25);
}

TEST_F(Progression, MachinesUnlockOnSchedule) {
    const int schedule[] = {1, 3, 5, 8, 10, 12, 15, 17, 19, 22};
    for (int position = 0; position < 10; ++position) {
        const int level = schedule[position];
        EXPECT_EQ(GetLevelUnlock(position), level);
        EXPECT_EQ(GetNumGamesUnlockedAtLevel(level), position + 1);
        // Asked from one level below, the answer is the very next level. Past the last machine,
        // and for level -1, it is -1.
        EXPECT_EQ(GetNextLevelToUnlockGame(level - 1), level);
    }
    EXPECT_EQ(GetNextLevelToUnlockGame(-1), -1);
    EXPECT_EQ(GetNextLevelToUnlockGame(GetLevelUnlock(4499)), -1);
}

TEST_F(Progression, LimitsRiseAtTheirLevels) {
    std::vector<int> moreLines, higherBets;
    for (int level = 0; level < 100; ++level) {
        if (HasMaxPayLinesIncreased(level, 50))
            moreLines.push_back(level);
        if (HasMaxBetIncreased(level))
            higherBets.push_back(level);
    }
    EXPECT_THAT(moreLines, testing::ElementsAre(2, 6, 9, 14));
    EXPECT_THAT(higherBets, testing::ElementsAre(3, 5, 7, 11, 15, 21, 27, 33, 41, 51, 63));
    EXPECT_FALSE(HasMaxPayLinesIncreased(2, 15));
    EXPECT_EQ(GetMaxBetIndexForLevel(1), 1);
    // Eleven rises from index 1 at level 1 lead to index 12.
    EXPECT_EQ(GetMaxBetIndexForLevel(63), 12);
}

TEST_F(Progression, TimedBonusesLastFourHours) {
    g_dwBonusCreditTime = g_dwSpecialXPBonusTime = kNow;
    g_eSpecialXPBonusType = kSpecialXP_Triple;
    g_nSpecialXPMult = 3;
    // Coins grow evenly to 25,000 over 14,400 seconds: 14,399 give 24,998.26, cut to 24,998. The
    // rows share one state, and the multiplier is not set again once it has dropped to 1. A clock
    // before the start gives no coins.
    for (const auto& [seconds, coins, multiplier] :
         {std::tuple(0, 0, 3), {7200, 12500, 3}, {14399, 24998, 3}, {14400, 25000, 1}, {20000, 25000, 1}, {-1, 0, 1}}) {
        SetClock(kNow + seconds);
        CheckSpecialXPBonus();
        EXPECT_EQ(CalculateBonusCoins(), coins) << seconds;
        EXPECT_EQ(g_nSpecialXPMult, multiplier) << seconds;
    }
}

TEST_F(Progression, AScoreKeepsSmallBalancesAndRoundsLargeOnes) {
    // One score carries both the balance and the level. The two larger balances come back cut to a
    // multiple of 100,000, while the level stays exact.
    for (const auto& [sent, received] : {std::pair(9800000, 9800000), {9800100, 9800000}, {123456700, 123400000}}) {
        std::uint64_t credits = 0;
        int level = 0;
        ConvertFacebookToUserData(ConvertUserDataToFacebook(sent, 12), &credits, &level);
        EXPECT_EQ(credits, received);
        EXPECT_EQ(level, 12);
    }
}

} // namespace
