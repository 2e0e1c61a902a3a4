/*
 * Checks how the slot model picks its reel table, draws bonus awards and deals from a deck. The
 * tests hand it small tables whose results can be worked out by hand. Where chance is involved
 * they seed the shared generator first, so every run sees the same draws.
 */
#include "framework/slots/JovMathModel.h"

#include "framework/core/JovRandom.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

TEST(JovMathModel, FallsBackOnTheDefaultReturn) {
    const SJovReelData low{.rtp = 92}, high{.rtp = 94};
    const SJovReelData* tables[] = {&low, nullptr, &high};
    CJovMathModel model;
    model.SetReelTables(3, tables, 94);
    EXPECT_TRUE(model.SetRTP(92));
    EXPECT_EQ(model.GetReelData(), &low);
    // No table returns 93, so the default of 94 is taken, past the null entry in the middle.
    EXPECT_TRUE(model.SetRTP(93));
    EXPECT_EQ(model.GetRTP(), 94);

    // With a count of 1 only the 92 table is in reach. Neither 93 nor the default is found, and no
    // table stays selected.
    model.SetReelTables(1, tables, 94);
    EXPECT_FALSE(model.SetRTP(93));
    EXPECT_EQ(model.GetReelData(), nullptr);
}

class JovBonusAwards : public testing::Test {
protected:
    JovBonusAwards() { model.SetBonusInfo(3, 2, kLevels, nullptr); }

    static constexpr int kWeights[] = {3, 1};
    static constexpr int kFirst[] = {10, 50};
    static constexpr int kSecond[] = {100, 500};
    // Each level has a chance in percent, a number of awards, their weights and the awards.
    // Weights of 3 and 1 give the averages (3 * 10 + 50) / 4 = 20 and (3 * 100 + 500) / 4 = 200.
    static constexpr CJovMathModelInfo kLevels[] = {{80, 2, kWeights, kFirst}, {20, 2, kWeights, kSecond}};
    CJovMathModel model;
};

TEST_F(JovBonusAwards, FollowTheirChancesAndWeights) {
    JovSeedRandom(1);
    std::map<int, int> first, second;
    for (int i = 0; i < 10000; ++i) {
        ++first[model.GetBonusWin(3, 1, CJovMathModel::kRandomPick)];
        ++second[model.GetBonusWin(3, 2, CJovMathModel::kRandomPick)];
    }
    // Level 1 always pays. Level 2 pays in 20 of 100 draws, and a quarter of those give 500: 10000
    // * 0.2 * 0.25 = 500 times. The average is therefore 20 + 40 = 60.
    EXPECT_EQ(first[0], 0);
    EXPECT_NEAR(first[10], 7500, 200);
    EXPECT_NEAR(second[0], 8000, 200);
    EXPECT_NEAR(second[500], 500, 100);
    EXPECT_FLOAT_EQ(model.GetAverageBonusAward(3), 20 + 200 * 0.2f);
}

TEST_F(JovBonusAwards, ForcedPickWrapsAndStillMakesTheLevelDraw) {
    JovSeedRandom(7);
    // Stands for the level draw, so next is the number that follows exactly one draw.
    JovRandomInt(100);
    const int next = JovRandomInt(1000000);

    JovSeedRandom(7);
    // Pick 3 of two awards wraps to index 1, the 500. The weights are not drawn for a forced pick,
    // or the number after it would differ.
    EXPECT_EQ(model.GetBonusWin(3, 2, 3), 500);
    EXPECT_EQ(JovRandomInt(1000000), next);
}

TEST_F(JovBonusAwards, AreNeutralWithoutATable) {
    for (const int count : {-1, 0, 6, 8})
        EXPECT_EQ(model.GetBonusWin(count, 1, CJovMathModel::kRandomPick), 0);
    EXPECT_EQ(model.GetBonusWin(3, 3, 0), 0);
    // A multiplier without a table is 1, not 0, so that it leaves a win unchanged.
    EXPECT_EQ(model.GetBonusMultiplier(3, 1, 0), 1);
    EXPECT_EQ(model.GetAverageBonusMultiplier(3), 1.0f);
}

TEST(JovMathModel, DeckDealsEveryOutcomeBeforeRepeatingOne) {
    CJovMathModel model;
    EXPECT_EQ(model.GetDeckRandomReelStops(), nullptr);
    CJovDeckEntry deck[5];
    model.SetDeck(5, deck);
    for (int round = 0; round < 4; ++round) {
        std::set<CJovDeckEntry*> dealt;
        for (int i = 0; i < 5; ++i)
            dealt.insert(model.GetDeckRandomReelStops());
        // The set swallows repeats, so five distinct entries mean that the round dealt the whole
        // deck.
        EXPECT_EQ(dealt.size(), 5u);
    }
}

} // namespace
