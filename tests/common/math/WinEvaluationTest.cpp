// The win evaluation, on the pay rules of the real models and a screen laid out by hand.
#include "framework/core/JovDebug.h"
#include "framework/slots/JovWinEvaluation.h"
#include "math/MathModelClasses.h"
#include "tests/support/DocumentsFolder.h"

#include <gmock/gmock.h>

using JovLib::g_sLineWinInfo;
using JovLib::g_sScatterWinInfo;

namespace {

// The rows from the top, one hexadecimal digit a symbol.
using Screen = std::array<std::string_view, 3>;

// Lays the screen on the reels and evaluates the spin against it. Each row is read as if it were a
// strip, then turned on its side into five strips of three symbols, so that stops of 0 show the
// whole screen. The strips are static so that the table stays alive after the return for as long
// as the model points at it; the next call overwrites it.
SJovSpinResult Evaluate(CJovMathModel& model, const Screen& screen, const SJovSpin& spin = {}) {
    static SJovReelData strips;
    const SJovReelData rows = Strips(94, {screen[0], screen[1], screen[2]});
    strips = {.rtp = 94, .reels = 5, .length = {3, 3, 3, 3, 3}};
    for (int reel = 0; reel < 5; ++reel)
        strips.strip[reel] = {rows.strip[0][reel], rows.strip[1][reel], rows.strip[2][reel]};
    const SJovReelData* table = &strips;
    model.SetReelTables(1, &table, 94);
    // The pick changes the model's pay table, so it has to be applied before the evaluation reads
    // that table.
    JovApplyWildPick(*model.GetPaytable(), spin.wildPick);
    return JovEvaluateWin(model, spin);
}

// Puts the line on the middle row, which is entry 0 of the line wins. The rows around it hold five
// different symbols each and so make no run of their own.
SJovSpinResult EvaluateMiddle(CJovMathModel& model, std::string_view line, const SJovSpin& spin = {}) {
    return Evaluate(model, {"45678", line, "56789"}, spin);
}

// Pays are per credit of line bet. Two wilds in 11222 double the 750 of 22222 once, to 1500. In
// 11145 the wilds count as symbol 4 and make four of a kind for 200, not three wilds for 100. A
// run has to start on the first reel, so 45555 loses. The digit C is symbol 12.
TEST(WinEvaluation, FirstMatchingEntryPaysTheLine) {
    CFZMathModel doubling;
    CRQMathModel twoWilds;
    const struct {
        CJovMathModel& model;
        const char* line;
        int pay, count, symbol;
    } cases[] = {
        {doubling, "22222", 750, 5, 2}, {doubling, "11222", 1500, 5, 2}, {doubling, "11111", 10000, 5, 1},
        {doubling, "111B4", 100, 3, 1}, {doubling, "111A4", 100, 3, 1},  {doubling, "11145", 200, 4, 4},
        {doubling, "B1BBB", 0, 0, 0},   {doubling, "45555", 0, 0, 0},    {twoWilds, "131E4", 150, 3, 1},
        {twoWilds, "333E4", 250, 3, 3}, {twoWilds, "C3C1C", 100, 5, 12},
    };
    for (const auto& [model, line, pay, count, symbol] : cases) {
        SCOPED_TRACE(line);
        const SJovSpinResult result = EvaluateMiddle(model, line, {.lineBet = 100});
        EXPECT_EQ(result.won, pay > 0);
        EXPECT_EQ(result.totalPay, pay * 100u);
        EXPECT_EQ(g_sLineWinInfo[0].count, count);
        EXPECT_EQ(g_sLineWinInfo[0].symbol, symbol);
    }
}

// The 2s run bottom, middle, top, middle, bottom, which is the fifth line and has index 4. It must
// not win with four lines played, nor when maxLines holds five lines down to four.
TEST(WinEvaluation, OnlyLinesPlayedWin) {
    COVMathModel model;
    const Screen invertedV = {"45245", "52626", "27782"};
    EXPECT_FALSE(Evaluate(model, invertedV, {.lines = 4}).won);
    EXPECT_FALSE(Evaluate(model, invertedV, {.maxLines = 4, .lines = 5}).won);
    EXPECT_EQ(Evaluate(model, invertedV, {.lines = 5}).totalPay, 1000u);
    EXPECT_EQ(g_sLineWinInfo[4].line, 4);
}

TEST(WinEvaluation, KeepsTheFirstLongestBonusLine) {
    COVMathModel model;
    const SJovSpinResult result = Evaluate(model, {"AAAA4", "AAA56", "AAAA7"}, {.lines = 3});
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.totalPay, 0u);
    EXPECT_EQ(g_sLineWinInfo[0].count, 0);
    EXPECT_EQ(g_sLineWinInfo[1].count, 4);
    EXPECT_EQ(g_sLineWinInfo[1].value, -2);
    EXPECT_EQ(g_sLineWinInfo[2].count, 0);
}

TEST(WinEvaluation, ScattersNeedTheirExactCountAndPayTheWholeBet) {
    COVMathModel model;
    const Screen three = {"B3456", "78B23", "4567B"};
    // Twice the whole bet: 3 lines at 100 make 300, which pays 600.
    EXPECT_EQ(Evaluate(model, three, {.lines = 3, .lineBet = 100}).totalPay, 600u);
    EXPECT_EQ(g_sScatterWinInfo.value, -10);
    // Cells go by reel and then row. The third reel has its B in the middle row, and cells without
    // a scatter stay 0.
    EXPECT_EQ(g_sScatterWinInfo.cells[2][1], 11);
    EXPECT_EQ(g_sScatterWinInfo.cells[2][0], 0);
    Evaluate(model, three, {.inFreeSpin = true});
    EXPECT_EQ(g_sScatterWinInfo.value, -7);
    // Four B do not count as three.
    EXPECT_FALSE(Evaluate(model, {"B345B", "78B23", "4567B"}).won);

    CWVMathModel noRetrigger;
    const Screen four = {"C3456", "7CC23", "4567C"};
    EXPECT_TRUE(Evaluate(noRetrigger, four).won);
    EXPECT_EQ(g_sScatterWinInfo.value, -14);
    EXPECT_FALSE(Evaluate(noRetrigger, four, {.inFreeSpin = true}).won);
    // The win of the call before must be cleared, not left standing.
    EXPECT_EQ(g_sScatterWinInfo.symbol, 0);
}

// The second reel is all wild, which can complete the B scatters or the C line. The pick decides
// which: Top gives the scatter win and no line, Bottom the line and no scatter. Two C, one of them
// wild, are too few even with Bottom.
TEST(WinEvaluation, WildPickTradesFreeSpinsForTheBonus) {
    CPTCWildPickMathModel model;
    const Screen both = {"B1B45", "C1C67", "21389"};
    Evaluate(model, both, {.wildPick = kJovWildPick_Top});
    EXPECT_EQ(g_sScatterWinInfo.value, -10);
    EXPECT_EQ(g_sLineWinInfo[0].count, 0);

    EXPECT_EQ(Evaluate(model, both, {.wildPick = kJovWildPick_Bottom}).bonusRun, 0);
    EXPECT_EQ(g_sScatterWinInfo.count, 0);
    EXPECT_EQ(g_sLineWinInfo[0].count, 3);
    EXPECT_FALSE(EvaluateMiddle(model, "C1234", {.wildPick = kJovWildPick_Bottom}).won);
}

// The first call is not final and counts nothing. The next two add one hit each, to the base game
// and to the free spins.
TEST(WinEvaluation, OnlyTheFinalOneCountsHits) {
    COVMathModel model;
    EvaluateMiddle(model, "11111");
    EvaluateMiddle(model, "11111", {.isFinal = true});
    EvaluateMiddle(model, "11111", {.inFreeSpinRun = true, .isFinal = true});
    EXPECT_EQ(model.GetPaytableData()->entries[0].baseHits, 1);
    EXPECT_EQ(model.GetPaytableData()->entries[0].freeSpinHits, 1);
}

// The first call must leave no trace, as the whole file is compared. Line numbers in the log start
// at 1. The line win lists all five symbols on its line, the scatter win just the three that hit.
TEST(WinEvaluation, OnlyTheFinalOneIsLogged) {
    const CDocumentsFolder folder;
    JovLib::g_nLogLevel = kJovLog_Channel0;
    COVMathModel model;
    const Screen screen = {"B5B7B", "21234", "56789"};
    Evaluate(model, screen);
    Evaluate(model, screen, {.lineBet = 10, .isFinal = true});
    JovDebugShutdown();
    EXPECT_EQ(folder.Read(folder.Files().at(0)), "[CH:0] Reelstops: 0 0 0 0 0 \n"
                                                 "[CH:0] Win: Line 1 | Credits 500 | Bonus 0 | PaytableLine 17\n"
                                                 "[CH:0] Line Symbols: LEPRECHAUN LOGO LEPRECHAUN GREENSEVEN COINS \n"
                                                 "[CH:0] Win: Scatter 1 | Credits 20 | Bonus -10 | PaytableLine 30\n"
                                                 "[CH:0] Scatter Symbols: FREESPIN FREESPIN FREESPIN \n");
}

TEST(WinEvaluation, AnyBarTakesMixedBarsAndWildsThatAreNotBarredFromIt) {
    COVMathModel model;
    // Changes the model's own table in place. The any-bar entry goes first, so it is met before
    // the ordinary entries.
    sPaytableData& table = *model.GetPaytableData();
    table.anyBarSymbols = {2, 3};
    table.entries[0] = Pays(40, 5, kJovAnyBar);
    EXPECT_EQ(EvaluateMiddle(model, "23132").totalPay, 40u);
    EXPECT_TRUE(g_sLineWinInfo[0].anyBar);
    EXPECT_FALSE(EvaluateMiddle(model, "23432").won);

    model.GetPaytable()->SetWildExceptions(std::array{kJovAnyBar});
    EXPECT_FALSE(EvaluateMiddle(model, "23132").won);
}

} // namespace
