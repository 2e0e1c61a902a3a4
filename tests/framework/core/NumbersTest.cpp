/*
 * Compares the checksum and random helpers with results worked out by hand from std::rand.
 * RawDraws lists the draws that follow a seed and then rewinds, so a test can predict each result
 * and, from the next raw draw, tell how many the helper has used. The number and order of draws
 * are therefore fixed by these tests.
 */
#include "framework/core/JovCrc32.h"
#include "framework/core/JovRandom.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> RawDraws(unsigned seed, size_t count) {
    std::srand(seed);
    std::vector<int> draws(count);
    for (int& draw : draws)
        draw = std::rand();
    std::srand(seed);
    return draws;
}

TEST(Crc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(JovCrc32(nullptr, 0), 0u);
    EXPECT_EQ(JovCrc32(reinterpret_cast<const unsigned char*>("123456789"), 9), 0xCBF43926u);
}

TEST(Random, ARangeTakesOneDrawAndAnEmptyRangeNone) {
    const std::vector<int> draws = RawDraws(7, 4);
    EXPECT_EQ(JovRandomInt(1000), draws[0] % 1000);
    // A range of one still uses up a draw, while zero and negative ranges use none, so the call
    // with 37 gets draws[2].
    EXPECT_EQ(JovRandomInt(1), 0);
    EXPECT_EQ(JovRandomInt(0), 0);
    EXPECT_EQ(JovRandomInt(-5), 0);
    EXPECT_EQ(JovRandom(0), 0u);
    EXPECT_EQ(JovRandom(37), draws[2] % 37u);
    EXPECT_EQ(std::rand(), draws[3]);
}

TEST(Random, AShuffleOfThreeDrawsFromThreeTwoOneTwoOne) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::vector<int> draws = RawDraws(seed, 6);
        std::array expected = {0, 1, 2};
        std::swap(expected[0], expected[draws[0] % 3]);
        std::swap(expected[1], expected[1 + draws[1] % 2]);
        // Draws 2 and 4 are taken modulo 1 and move nothing, which is why draws[2] is skipped
        // here; five are used in all.
        std::swap(expected[1], expected[1 + draws[3] % 2]);

        std::array values = {0, 1, 2};
        JovShuffleArray(1, values.data());
        JovShuffleArray(3, values.data());
        EXPECT_EQ(values, expected);
        EXPECT_EQ(std::rand(), draws[5]);
    }
}

TEST(Random, TheCombinedGeneratorIsSeededInItsOrderAndCanBeReplayed) {
    const std::vector<int> draws = RawDraws(11, 768);
    // From draw 271 on, the two tables are filled in turn, from index 248 down: a(100) is draw 271
    // + 2 * 148 = 567.
    const auto a = [&](int k) { return static_cast<uint64_t>(draws[271 + 2 * (248 - k)]); };
    const auto b = [&](int k) { return static_cast<uint64_t>(draws[272 + 2 * (248 - k)]); };

    JovSeedRandom(11);
    EXPECT_EQ(std::rand(), draws[767]);
    std::vector<uint64_t> values(2000);
    std::ranges::generate(values, JovRand);
    EXPECT_EQ(values[0], a(103) ^ 0xFFFFFFFE ^ b(168));
    EXPECT_EQ(values[28], (draws[709] & ~1) ^ a(131) ^ (draws[710] & ~1) ^ b(196));
    // Seeding passes over index 30 in both tables, so only the terms 103 and 168 places further on
    // remain.
    EXPECT_EQ(values[30], a(133) ^ b(198));
    EXPECT_EQ(values[100], a(100) ^ a(203) ^ b(100) ^ draws[520 - 268]);

    JovSeedRandom(11);
    for (const uint64_t value : values)
        ASSERT_EQ(JovRand(), value);
}

} // namespace
