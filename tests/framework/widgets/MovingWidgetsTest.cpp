/*
 * Drives two moving widgets on the test stage frame by frame and checks where they come to rest.
 * The carousel test reads the layout from picture positions and scales, before and after a scroll
 * in each direction. The ticker test needs a call to the tape's own update after each stage frame,
 * and follows its label from the right, through a rest in the middle, out to the left and round
 * again.
 */
#include "tests/support/WidgetTest.h"

#include "framework/widgets/JovCarousel.h"
#include "framework/widgets/JovTickerTape.h"

using testing::ElementsAre;

namespace {

using MovingWidgets = CWidgetTest;

// The pictures at rest in the three visible slots, from the left.
std::vector<int> Row(const CJovCarousel& carousel) {
    std::vector<int> row;
    // The floats are compared exactly, so a picture still on its way between slots is left out and
    // the row comes out short.
    for (const auto& [x, scale] : {std::pair{-384.0f, 0.5f}, {0.0f, 1.0f}, {384.0f, 0.5f}}) {
        for (int i = 0; i < carousel.GetImageCount(); ++i) {
            const engine::Node* image = carousel.GetImage(i);
            if (image->isVisible() && image->position().x == x && image->scaleX() == scale)
                row.push_back(i);
        }
    }
    return row;
}

TEST_F(MovingWidgets, TheCarouselTurnsBothWays) {
    const char* files[] = {"box.png", "box.png", "box.png", "box.png", "absent.png", "box.png"};
    CJovCarousel* carousel = AddNode(m_stage, CJovCarousel::createWithFiles(6, files, ".", 3), {});
    // Five of the six names exist, yet four pictures are expected: loading ends at the first
    // missing file, and the picture after it is not taken.
    ASSERT_EQ(carousel->GetImageCount(), 4);
    const auto scroll = [&](int direction) {
        carousel->SetCurrentImage(0);
        // The row wraps round: with picture 0 in the middle, the last picture, 3, stands on its
        // left.
        EXPECT_THAT(Row(*carousel), ElementsAre(3, 0, 1));
        carousel->ScrollImages(direction);
        RunFrames(1);
        EXPECT_NEAR(RunUntil([&] { return carousel->GetMovingCount() == 0; }), 72, 1);
        return Row(*carousel);
    };
    // A positive direction moves the pictures to the right, so 3 comes from the left slot into the
    // middle and 2 appears behind it.
    EXPECT_THAT(scroll(+1), ElementsAre(2, 3, 0));
    EXPECT_EQ(carousel->GetCurrentImage(), 3);
    EXPECT_THAT(scroll(-1), ElementsAre(0, 1, 2));
    EXPECT_EQ(carousel->GetCurrentImage(), 1);
}

TEST_F(MovingWidgets, TheTickerRestsInTheMiddleAndStartsOver) {
    EXPECT_EQ(CJovShadowLabelBMFont::create(nullptr, "font.fnt"), nullptr);
    CJovShadowLabelBMFont* label = AddNode(m_stage, CJovShadowLabelBMFont::create("", "font.fnt"), {});
    const auto tape = CJovTickerTape::create(label);
    const auto xAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            tape->UpdateTickerTape();
        }
        return label->position().x;
    };
    tape->LoadTickerTape("news");
    // The text is shown twice because the label draws a shadow copy of it.
    EXPECT_THAT(ShownTexts(), ElementsAre("news", "news"));
    // The stage's middle is 512. The exact match holds because the label is resting there by frame
    // 300; while it moves, positions are only checked to within 10.
    EXPECT_EQ(xAfter(300), 512);
    EXPECT_EQ(xAfter(360), -511);
    EXPECT_NEAR(xAfter(25), 1536, 10);

    // Leaves the label part of the way across, so that a new text which carried on from there
    // would miss the position expected below.
    xAfter(100);
    tape->LoadTickerTape(nullptr);
    EXPECT_FALSE(label->isVisible());
    tape->LoadTickerTape("more");
    // From the start at 1536, 120 frames cover 512 of the 1024 units to the middle.
    EXPECT_NEAR(xAfter(120), 1024, 10);
}

} // namespace
