/*
 * Holds the slot models against figures worked out exactly and against their own labels. EachModel
 * runs its tests once for every row of kModels; the MathModels tests deal with single models and
 * their special features. The fixture makes the models afresh for each test, so a changed return,
 * deck or wild pick does not reach the next one. Deck tests spin the stored stops through
 * JovEvaluateWin and read the win from its result and the JovLib globals.
 */
#include "ExactReturn.h"

#include "framework/slots/JovWinEvaluation.h"
#include "math/MathModels.h"
#include "state/PlayState.h"
#include "tests/support/DocumentsFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace {

struct SModelFacts {
    const char* code;
    // The address of the global, not its value: kModels is filled once, while the models are
    // created anew for each test.
    CJovMathModel** model;
    double linePays;
    std::vector<int> rtps;
    JovPerReel lengths;
    int giftSymbol; // 0 when no deck is offered on the strips in play.
    int freeSpinWins;
};

const std::vector kFrom90{90, 91, 92, 93, 94, 95, 96};
const std::vector kFrom92{92, 94, 95, 96, 97, 98};

const SModelFacts kModels[] = {
    {"PW", &g_pMathModel_PW, 57.7634, kFrom92, {23, 43, 45, 23, 45}, 8, 2},
    {"OV", &g_pMathModel_OV, 57.7634, kFrom92, {23, 43, 45, 23, 45}, 8, 2},
    {"WV", &g_pMathModel_WV, 42.1620, {92, 93, 94, 95, 96, 97, 98}, {43, 42, 41, 45, 45}, 8, 2},
    {"FZ", &g_pMathModel_FZ, 70.9548, kFrom90, {47, 49, 49, 42, 47}, 9, 2},
    {"XK", &g_pMathModel_XK, 72.3012, {90, 92, 94}, {40, 40, 40, 40, 40}, 10, 4},
    {"RQ", &g_pMathModel_RQ, 73.0530, kFrom92, {60, 58, 50, 54, 55}, 12, 2},
    {"HB", &g_pMathModel_HB, 65.3865, kFrom90, {43, 43, 43, 43, 43}, 8, 4},
    {"ZR", &g_pMathModel_ZR, 67.9601, kFrom90, {42, 42, 39, 43, 39}, 0, 0},
    {"JXT", &g_pMathModel_JXT, 48.4657, kFrom90, {42, 49, 46, 49, 46}, 0, 0},
    {"KR", &g_pMathModel_KR, 65.5713, kFrom90, {44, 51, 47, 51, 46}, 8, 4},
};

class MathModels : public testing::Test {
protected:
    MathModels() {
        CreateMathModels();
        // ExactReturn reckons with one line, so the count is set to match.
        g_nNumLines = 1;
    }
    ~MathModels() override { DestroyMathModels(); }
};

class EachModel : public MathModels, public testing::WithParamInterface<SModelFacts> {
protected:
    const SModelFacts& facts = GetParam();
    // The MathModels base is constructed first, so the model exists by now; facts must stay
    // declared above, because this initialiser reads it.
    CJovMathModel& model = **facts.model;
};

// The code becomes part of the test's name, so codes must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, EachModel, testing::ValuesIn(kModels), [](const auto& test) { return test.param.code; });

// A table for another return is the one in play with a few of its stops changed.
constexpr int kMostChangedStops = 11;

// Walks the length of inPlay, so the count means something only for strips of equal length.
int CountChangedStops(const SJovReelData& inPlay, const SJovReelData& other, int reel) {
    int changed = 0;
    for (int stop = 0; stop < inPlay.length[reel]; ++stop)
        changed += inPlay.SymbolAt(reel, stop) != other.SymbolAt(reel, stop);
    return changed;
}

// Spins with the fewest lines that can be played.
bool WinsWith(CJovMathModel& model, const CJovDeckEntry& entry, eWildPickChoice pick = kJovWildPick_None) {
    // The pick goes into the paytable as well as into the evaluation, and nothing here takes it
    // out again.
    JovApplyWildPick(*model.GetPaytable(), pick);
    return JovEvaluateWin(model, {.stops = entry.stops, .lines = 5, .wildPick = pick}).totalPay > 0;
}

void ExpectGifts(CJovMathModel& model, int symbol, eWildPickChoice pick = kJovWildPick_None) {
    model.SelectDeck(kJovDeck_FirstFiveOfAKind);
    ASSERT_EQ(model.GetDeckSize(), 5);
    for (int line = 0; line < 5; ++line) {
        EXPECT_TRUE(WinsWith(model, *model.GetNextDeckEntry(), pick));
        EXPECT_EQ(JovLib::g_sLineWinInfo[line].count, 5);
        EXPECT_EQ(JovLib::g_sLineWinInfo[line].symbol, symbol);
        EXPECT_EQ(JovLib::g_sScatterWinInfo.count, 0);
    }
}

void ExpectOnlyWins(CJovMathModel& model, eJovSpecialDeckType deck, eWildPickChoice pick = kJovWildPick_None) {
    model.SelectDeck(deck);
    // An empty deck would pass the loop without a single check.
    ASSERT_GT(model.GetDeckSize(), 0);
    for (int i = 0; i < model.GetDeckSize(); ++i)
        EXPECT_TRUE(WinsWith(model, *model.GetNextDeckEntry(), pick)) << "deck " << deck << ", entry " << i;
}

TEST_P(EachModel, EveryTableReturnsWhatItsLabelSays) {
    EXPECT_STREQ(model.GetGameCode(), facts.code);
    ASSERT_EQ(model.GetRTP(), 92);
    // The table labelled 92 is the yardstick: the others are judged by their distance from it, not
    // by their absolute return.
    const SExactReturn inPlay = ExactReturn(model);
    EXPECT_NEAR(inPlay.linePays, facts.linePays, 0.0001);
    EXPECT_GE(inPlay.total, 90.6);
    EXPECT_LE(inPlay.total, 92.1);

    // Taken while the 92 table is selected, to compare every other table with it.
    const SJovReelData& strips = *model.GetReelData();
    for (const int rtp : facts.rtps) {
        model.SetRTP(rtp);
        ASSERT_EQ(model.GetRTP(), rtp);
        // A table labelled 95 must return 3 points more than the one labelled 92, give or take
        // 0.1.
        EXPECT_NEAR(ExactReturn(model).total - inPlay.total, rtp - 92, 0.1) << "RTP " << rtp;
        for (int reel = 0; reel < strips.reels; ++reel)
            EXPECT_LE(CountChangedStops(strips, *model.GetReelData(), reel), kMostChangedStops)
                << "RTP " << rtp << ", reel " << reel;
    }
    // Indexes start at 0, so this one is just past the last table; the null shows that rtps lists
    // them all.
    EXPECT_EQ(model.GetReelDataByIndex(static_cast<int>(facts.rtps.size())), nullptr);
}

TEST_P(EachModel, NoWindowShowsASymbolTwice) {
    for (const int rtp : facts.rtps) {
        const SJovReelData& strips = *model.GetReelDataByRTP(rtp);
        EXPECT_EQ(strips.length, facts.lengths);
        for (int reel = 0; reel < strips.reels; ++reel) {
            for (int stop = 0; stop < strips.length[reel]; ++stop) {
                // Looks at a stop and the two after it, the three rows of a window.
                // ChanceOfExactly relies on this when it triples a symbol's share.
                EXPECT_THAT(strips.SymbolAt(reel, stop), testing::Not(testing::AnyOf(strips.SymbolAt(reel, stop, 1),
                                                                                     strips.SymbolAt(reel, stop, 2))))
                    << "RTP " << rtp << ", reel " << reel << ", stop " << stop;
            }
        }
    }
}

TEST_P(EachModel, DecksLandTheirWins) {
    model.SelectDeck(kJovDeck_AlwaysWin);
    // The 92 table offers no such deck, so there are no stops to give; the 94 table must have one,
    // as checked further down.
    EXPECT_EQ(model.GetDeckRandomReelStops(), nullptr);
    model.SelectDeck(kJovDeck_FreeSpinWin);
    EXPECT_EQ(model.GetDeckSize(), facts.freeSpinWins);

    if (facts.giftSymbol != 0) {
        // Decks store stops, and the same stops can show other symbols on other strips, so both
        // tables are tried.
        for (const int rtp : {92, 94}) {
            model.SetRTP(rtp);
            ExpectGifts(model, facts.giftSymbol);
            ExpectOnlyWins(model, kJovDeck_FreeSpinWin);
        }
    }
    model.SetRTP(94);
    ExpectOnlyWins(model, kJovDeck_AlwaysWin);
    model.SelectDeck(kJovDeck_None);
    EXPECT_EQ(model.GetDeckSize(), 0);
}

TEST_F(MathModels, WildPickReturnsAndDecksFollowThePick) {
    CJovMathModel& model = *g_pMathModel_PTC;
    EXPECT_EQ(model.GetRTP(), 94);
    EXPECT_EQ(model.GetFeatureType(), kJovFeature_WildPick);
    // The pick has to be in the paytable before the return is worked out, because the walk asks
    // the paytable which symbols are wild.
    JovApplyWildPick(*model.GetPaytable(), kJovWildPick_Top);
    EXPECT_NEAR(ExactReturn(model).linePays, 32.7664, 0.0001);
    JovApplyWildPick(*model.GetPaytable(), kJovWildPick_Bottom);
    EXPECT_NEAR(ExactReturn(model).linePays, 46.3066, 0.0001);

    ExpectGifts(model, 9, kJovWildPick_Top);
    ExpectOnlyWins(model, kJovDeck_FreeSpinWin, kJovWildPick_Top);
    ExpectOnlyWins(model, kJovDeck_FreeSpinWin, kJovWildPick_Bottom);
}

TEST_F(MathModels, SomeTablesShareTheirStrips) {
    const struct {
        CJovMathModel* model;
        int rtp;
        CJovMathModel* sameAs;
        int sameRtp;
    } cases[] = {{g_pMathModel_OV, 92, g_pMathModel_PW, 92},   {g_pMathModel_OV, 95, g_pMathModel_PW, 95},
                 {g_pMathModel_OV, 96, g_pMathModel_PW, 96},   {g_pMathModel_OV, 98, g_pMathModel_PW, 98},
                 {g_pMathModel_PTC, 93, g_pMathModel_PTC, 94}, {g_pMathModel_PTC, 95, g_pMathModel_PTC, 94},
                 {g_pMathModel_PTC, 96, g_pMathModel_PTC, 94}};
    for (const auto& [model, rtp, sameAs, sameRtp] : cases) {
        const SJovReelData& strips = *model->GetReelDataByRTP(rtp);
        // Lengths come first, since CountChangedStops would not notice extra stops on the second
        // strip.
        ASSERT_EQ(strips.length, sameAs->GetReelDataByRTP(sameRtp)->length) << model->GetGameCode() << " " << rtp;
        for (int reel = 0; reel < strips.reels; ++reel)
            EXPECT_EQ(CountChangedStops(strips, *sameAs->GetReelDataByRTP(sameRtp), reel), 0)
                << model->GetGameCode() << " " << rtp << ", reel " << reel;
    }
}

TEST_F(MathModels, FreeSpinMultiplierClimbsThroughTheRun) {
    const struct {
        int spin, spinsWon, multiplier;
    } cases[] = {{1, 7, 2},    {7, 7, 10}, {2, 14, 2}, {14, 14, 10}, {60, 70, 7},
                 {61, 70, 10}, {8, 7, 1},  {3, 10, 1}, {0, 7, 1},    {-3, 7, 1}};
    for (const auto& [spin, spinsWon, multiplier] : cases)
        EXPECT_EQ(g_pMathModel_WV->GetFreespinMult(spin, spinsWon), multiplier) << spin << " of " << spinsWon;
}

TEST_F(MathModels, StepTestCountsEveryCombinationOfStops) {
    // The folder has to stand before the step test writes its report, which is read back from
    // there.
    CDocumentsFolder documents;
    g_pMathModel_OV->RunStepTest();
    const std::string report = documents.Read("step_test.txt");
    // The number of steps is the product of the reel lengths listed for OV: 23 * 43 * 45 * 23 * 45
    // = 46062675.
    EXPECT_THAT(report, testing::HasSubstr("OV Iteration took 46062675 steps to complete"));
    EXPECT_THAT(report, testing::ContainsRegex("LOGO +5 +4 +40000"));
}

TEST_F(MathModels, ScatteredBonusPaysForEveryLine) {
    // Overrides the fixture's single line; over 20 lines the 200 comes to 10 a line.
    g_nNumLines = 20;
    EXPECT_EQ(g_pMathModel_XK->GetBonusWin(3, 1, 3), 200);
}

} // namespace
