// The nodes that draw the reels and the pay lines.
#include "framework/slots/JovMathModel.h"
#include "framework/slots/JovPaylineSprite.h"
#include "framework/slots/JovReels.h"
#include "framework/widgets/JovSpriteSheet.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WidgetTest.h"

using namespace JovLib;

namespace {

constexpr engine::Color kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0};
constexpr int kCell = 100;

// Two reels of a red symbol, a green one and one that does not exist.
class CSampleModel : public CJovMathModel {
public:
    CSampleModel() {
        // The members with initializers are ready before this body runs, so their addresses and
        // the return can be used here although they are declared below.
        m_paytable = std::make_unique<CJovPaytable>(&m_pays);
        const SJovReelData* table = &m_strips;
        SetReelTables(1, &table, m_strips.rtp);
    }

private:
    sPaytableData m_pays{.symbolCount = 2};
    // Symbols count from 1: 1 is red, 2 is green, and 9 has no entry in the symbol table. A stop
    // names the strip entry shown in row 0, and the rows below take the entries after it.
    SJovReelData m_strips{.rtp = 94, .reels = 2, .length = {4, 4}, .strip = {{{1, 2, 9, 1}, {2, 2, 1, 1}}}};
};

class Reels : public CWidgetTest {
protected:
    // Adds a further set of reels on every call; the symbols are made anew each time. Only red has
    // the blinking style, which the cover test relies on.
    CJovReels* AddReels() {
        m_assets.Picture("red.png", 80, 80, kRed);
        m_assets.Picture("green.png", 80, 80, kGreen);
        m_symbols = {{{.winStyle = kWinBlink, .sheet = CJovSpriteSheet::create("red.png")},
                      {.sheet = CJovSpriteSheet::create("green.png")}}};
        auto* reels = CJovReels::createWithSymbols(&m_model, m_symbols, 2, 3, kCell, kCell, kCell, kCell, -80, 1, 0.2f);
        m_stage->addChild(reels);
        return reels;
    }

    // Reads the pixel at the middle of a cell from a new screenshot. Rows count downwards while
    // pixels count from the bottom, so row 2 is 300 pixels below the top.
    static engine::Color Shown(int reel, int row) {
        return PixelAt(Screenshot(), kCell * (reel + 1), kDesignHeight - kCell * (row + 1));
    }

    CSampleModel m_model;
    std::array<sSymbolInfo, 2> m_symbols;
};

TEST_F(Reels, PublishTheOutcomeAtTheStartAndShowItOnLanding) {
    CJovReels* reels = AddReels();
    reels->StartReel(0, 1, false);
    reels->StartReel(1, 3, false);
    // From stop 3 the strip {2, 2, 1, 1} is read round its end: 1, 2, 2, 1, 1, 2. The grid has the
    // outcome at once, while the screen below still shows stop 0.
    EXPECT_THAT(g_nSymbolGrid[1], testing::ElementsAre(1, 2, 2, 1, 1, 2));
    EXPECT_EQ(Shown(1, 0), kGreen);

    ASSERT_GT(RunUntil([&] { return reels->AreAllReelStopped(); }), 0);
    EXPECT_EQ(Shown(1, 0), kRed);
    EXPECT_EQ(Shown(0, 0), kGreen);
    EXPECT_EQ(Shown(0, 1), kBlack);
}

TEST_F(Reels, StyleAndCoverOneCellAlthoughOthersShareItsSprite) {
    CJovReels* reels = AddReels();
    // At stop 0 the cells (0, 0) and (1, 2) both show red. The counter of 5 falls in the dark part
    // of the blink, which must hide the first cell and not the second.
    g_nSymbolGridWinFrame[0][0] = 5;
    g_bSymbolCoverVisible[1][0] = true;
    reels->UpdateSymbolCovers();
    EXPECT_EQ(Shown(0, 0), kBlack);
    EXPECT_EQ(Shown(1, 2), kRed);
    // The cover halves the green, 255 to 127, in its own cell; the green cell beneath it keeps its
    // colour.
    EXPECT_NEAR(Shown(1, 0).g, 127, 1);
    EXPECT_EQ(Shown(1, 1), kGreen);
}

TEST_F(Reels, StopsMoveAlongTheStripAndWrapButIgnoreAStopOffIt) {
    CJovReels* reels = AddReels();
    // This grid is global and can still hold the 5 from the test above, which would hide the red
    // symbol.
    g_nSymbolGridWinFrame = {};
    reels->SetReelStop(0, 1);
    // Stops run from 0 to 3 and reels from 0 to 1, so this call and the next two must change
    // nothing.
    reels->SetReelStop(0, -1);
    reels->SetReelStop(0, 4);
    reels->SetReelStop(2, 0);
    EXPECT_EQ(reels->GetStops()[0], 1);
    EXPECT_EQ(Shown(0, 0), kGreen);
    EXPECT_EQ(Shown(0, 1), kBlack); // a symbol that the table lacks leaves its cell empty
    EXPECT_EQ(Shown(0, 2), kRed);

    reels->SetReelStop(0, 3);
    // From the last stop the next is 0, and from 0 the previous is 3 again.
    reels->SetNextReelStop(0);
    EXPECT_EQ(reels->GetStops()[0], 0);
    EXPECT_EQ(Shown(0, 1), kGreen);
    reels->SetPreviousReelStop(0);
    EXPECT_EQ(reels->GetStops()[0], 3);
    EXPECT_EQ(Shown(0, 0), kRed);
    EXPECT_EQ(Shown(0, 2), kGreen);
}

TEST_F(Reels, OfAnOldScreenLeaveTheNewScreensInPlace) {
    CJovReels* older = AddReels();
    CJovReels* newer = g_pReels = AddReels();
    older->removeFromParent();
    // A frame is run after each removal, so that the removed reels are gone before the pointer is
    // checked.
    RunFrames(1);
    // Reels that go may clear g_pReels only if it points to them; otherwise the new screen would
    // lose its reels.
    EXPECT_EQ(g_pReels, newer);
    newer->removeFromParent();
    RunFrames(1);
    EXPECT_EQ(g_pReels, nullptr);
}

TEST_F(Reels, PayLinesShowOnlyWhenLitAndTheLaterOneOnTop) {
    // Both lines lie at the height of row 0. The red one reaches x = 300 and the green one only
    // 150, so they overlap at x = 100, while at x = 200 there is red alone.
    static constexpr sJovPaylineSpriteInfo kLines[] = {
        {2, 7, 255, 0, 0, {{0, kCell}, {3 * kCell, kCell}}},
        {2, 7, 0, 255, 0, {{0, kCell}, {1.5f * kCell, kCell}}},
    };
    auto* lines = CJovPaylineSprite::spriteWithData(kDesignWidth, kDesignHeight, 2, kLines);
    m_stage->addChild(lines);
    // One past the last index; it must be ignored.
    lines->setLineVisible(kJovMaxPaylines, true);
    EXPECT_EQ(Shown(0, 0), kBlack);

    // Lit in reverse order, to show that the place in the table decides which line is on top and
    // not the order of lighting.
    lines->setLineVisible(1, true);
    lines->setLineVisible(0, true);
    EXPECT_EQ(Shown(0, 0), kGreen);
    EXPECT_EQ(Shown(1, 0), kRed);
}

} // namespace
