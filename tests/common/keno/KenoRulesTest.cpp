/*
 * Works out what keno returns for each number of picks and samples the draw itself. Every possible
 * hit count is paid through a draw made to order, scored by ScoreKenoDraw and weighted by its
 * chance. Other tests pin single pays and look for repeated or favoured numbers.
 */
#include "keno/KenoRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

namespace {

double Choose(int n, int k) {
    return k == 0 ? 1 : Choose(n - 1, k - 1) * n / k;
}

// What a draw with so many hits pays, when the picks are the lowest numbers.
int Pay(int picks, int hits, bool lastBallHits) {
    KenoDraw draw;
    std::iota(draw.begin(), draw.end(), 41);
    // With 3 picks and 2 hits the draw opens 1, 2, 43; hits must not exceed picks, or unpicked
    // numbers would pass for hits.
    std::iota(draw.begin(), draw.begin() + hits, 1);
    if (lastBallHits)
        std::swap(draw.front(), draw.back());
    return ScoreKenoDraw(KenoSpots((1u << picks) - 1), draw).Pay();
}

double ExactReturnPercent(int picks) {
    double sum = 0;
    for (int hits = 0; hits <= picks; ++hits) {
        const double chance =
            Choose(kNumBalls, hits) * Choose(kNumSpots - kNumBalls, picks - hits) / Choose(kNumSpots, picks);
        // Each ball is equally likely to come last, so 4 hits include the last ball 4 times in
        // kNumBalls.
        sum += chance * std::lerp(Pay(picks, hits, false), Pay(picks, hits, true), double(hits) / kNumBalls);
    }
    return 100 * sum;
}

} // namespace

TEST(KenoRules, TheExactReturn) {
    EXPECT_NEAR(ExactReturnPercent(2), 67.12, 0.005);
    for (int picks = 3; picks <= kMaxSpots; ++picks) {
        EXPECT_GE(ExactReturnPercent(picks), 89.2) << picks;
        EXPECT_LE(ExactReturnPercent(picks), 90.4) << picks;
    }
}

TEST(KenoRules, TheLastBallMultipliesOnlyAWin) {
    EXPECT_EQ(Pay(10, 10, true), 4000);
    EXPECT_EQ(Pay(2, 1, true), 4);
    EXPECT_EQ(Pay(5, 4, false), 10);
    EXPECT_EQ(Pay(10, 3, true), 0);
}

TEST(KenoRules, ADrawRepeatsNoNumberAndFavoursNone) {
    std::array<int, kNumSpots> counts{};
    for (int game = 0; game < 20000; ++game) {
        const KenoDraw draw = DrawKenoBalls();
        ASSERT_EQ(std::set(draw.begin(), draw.end()).size(), draw.size());
        for (int number : draw)
            ++counts.at(number - 1);
    }
    // One standard deviation is about 61, the root of 20000 * 1/4 * 3/4, so 250 allows four of
    // them.
    for (int count : counts)
        EXPECT_NEAR(count, 5000, 250);
}
