/*
 * Pins the slot's rules for ordering line wins and for the idle features, and checks that the
 * drawn paylines and the pay table layouts agree with the data they stand for. The jackpot test
 * works on global state and sets what it needs first.
 */
#include "framework/core/JovRandom.h"
#include "game/help/PayTableLayout.h"
#include "game/slot/IdleFeatures.h"
#include "game/slot/PaylineGeometry.h"
#include "game/slot/WinRules.h"
#include "math/MathModels.h"
#include "state/PlayState.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;

TEST(WinRules, ShowsTheBestPayFirstAndTheBonusLineLast) {
    // The record with a value of -1 and no pay is the bonus line; the empty one stands for a line
    // without a win.
    std::vector<sLineWinInfo> records = {
        {},
        {.count = 5, .value = -1, .line = 1},
        {.count = 3, .pay = 500, .line = 2},
        {.count = 4, .pay = 500, .line = 3},
        {.count = 3, .pay = 500, .line = 4},
        {.count = 2, .pay = 900, .line = 5},
    };
    SortLineWins(records);
    std::vector<int> lines;
    lines.reserve(records.size());
    for (const sLineWinInfo& record : records)
        lines.push_back(record.line);
    EXPECT_THAT(lines, ElementsAre(5, 3, 2, 4, 1, 0));
    EXPECT_EQ(FindBonusLine(records)->count, 5);
    // 900 + 3 * 500 from the lines, and 40 from the second argument.
    EXPECT_EQ(SumWins(records, {.pay = 40}), 2440u);
}

TEST(IdleFeatures, BonusExperienceIsSplitByTheAverageBet) {
    const struct {
        std::uint64_t bet;
        int symbols;
        std::uint64_t each;
    } cases[] = {{0, 0, 0}, {500, 1, 500}, {1000, 2, 500}, {2500, 2, 1500}, {9500, 2, 5000}, {12000, 3, 4000}};
    for (const auto& [bet, symbols, each] : cases) {
        EXPECT_EQ(SplitBonusExperience(bet).symbols, symbols) << bet;
        EXPECT_EQ(SplitBonusExperience(bet).symbolExperience, each) << bet;
    }
}

TEST(IdleFeatures, ASpellLastsFourToEightLosses) {
    JovSeedRandom(1);
    CDrySpell spell;
    std::set<int> lengths;
    for (int spin = 0, length = 1; spin < 5000; ++spin, ++length)
        if (spell.AddLoss(1500).kind != kIdleFeature_None)
            lengths.insert(std::exchange(length, 0));
    EXPECT_THAT(lengths, ElementsAre(4, 5, 6, 7, 8));
}

TEST(IdleFeatures, TheLastPieceWinsAHundredthOfAllPools) {
    // Three pieces are missing: the first call takes two, and the second asks for two but gets
    // only the last.
    g_nBigWinCount = {7, 7, 3};
    g_nBigWins = {1000000, 0, 234567};
    g_nDenomIndex = 3;
    EXPECT_EQ(CollectJackpotPieces(2), 2);
    EXPECT_FALSE(IsJackpotWon());
    EXPECT_EQ(CollectJackpotPieces(2), 1);
    EXPECT_TRUE(IsJackpotWon());

    EXPECT_EQ(CollectJackpotPieces(3), 1);
    EXPECT_EQ(GetJackpotPieceCount(), kJackpotPieces);

    // The pools hold 1234567 together, and a hundredth of that is cut to 12345.
    EXPECT_EQ(TakeJackpot(), 12345u);
    EXPECT_EQ(GetJackpot(), 0u);
    EXPECT_EQ(GetJackpotPieceCount(), 0);
}

TEST(PaylineGeometry, EachDrawnLineCrossesTheCellsThatItPaysOn) {
    for (int line = 0; line < kJovMaxPaylines; ++line) {
        const auto* point = g_sPaylineGeometry[line].points;
        for (int reel = 0; reel < 5; ++reel) {
            const float x = 143 + 184 * reel;
            // The pointer carries over from reel to reel because x only grows. The points must run
            // from left to right and reach the last reel at 879, or this would read past the end.
            while (point[1].x < x)
                ++point;
            const float y = point->y + (point[1].y - point->y) * (x - point->x) / (point[1].x - point->x);
            EXPECT_NEAR(y, 169 + 170 * g_n3x5LineSymbolIntersection[line][reel], 5) << line + 1 << ", " << reel;
        }
    }
}

TEST(PayTableLayout, HasASlotForEveryPayingSymbolOfTheModelsInPlay) {
    // The model pointers in the list below are read once, so they have to be filled before it.
    CreateMathModels();
    for (const CJovMathModel* model : {g_pMathModel_PW, g_pMathModel_WV, g_pMathModel_FZ, g_pMathModel_RQ,
                                       g_pMathModel_OV, g_pMathModel_HB, g_pMathModel_KR, g_pMathModel_PTC}) {
        const auto rows = GetPayRows(*model->GetPaytableData());
        EXPECT_EQ(rows.size(), GetPayTableLayout(model->GetGameCode()).slots.size()) << model->GetGameCode();
        // These checks do not stop the test, so the models are destroyed even after a failure.
        for (const SPayRow& row : rows)
            EXPECT_GT(row.pays[4], row.pays[3]) << model->GetGameCode() << ' ' << row.symbol;
    }
    DestroyMathModels();
}

} // namespace
