/*
 * Checks how design coordinates, counted down from the top, become screen coordinates, counted up
 * from the bottom, and how the helpers place nodes by them. Layout uses the fixture's default
 * screen, and WideLayout one of 1280 by 800, where the two axes stretch differently. The other
 * tests cover what a failed load leaves behind and the count of texture memory.
 */
#include "tests/support/WidgetTest.h"

using engine::Vec2;

namespace {

struct WideLayout : CWidgetTest {
    WideLayout() : CWidgetTest(1280, 800) {}
};
using Layout = CWidgetTest;

TEST_F(Layout, NegativePositionsAreTruncatedTowardZero) {
    EXPECT_EQ(JovDesignToScreen(0, 0), (Vec2{0, 768}));
    // The results fit adding a half and then dropping the fraction: -2 becomes -1.5 and then -1,
    // and -700 becomes -699.
    EXPECT_EQ(JovDesignToScreen(-2, -700), (Vec2{-1, 768 + 699}));
}

TEST_F(WideLayout, NodesAndHitBoxesFollowTheScreen) {
    const engine::Node* stretched = AddSprite(m_stage, "box.png", {.x = 100, .y = 100, .scale = 2, .z = 7});
    // Across, 100 * 1280 / 1024 is 125. Down, 100 * 800 / 768 is 104.17, cut to 104, and 800 - 104
    // is 696.
    EXPECT_EQ(stretched->position(), (Vec2{125, 696}));
    EXPECT_FLOAT_EQ(stretched->scaleX(), 2.5f);
    EXPECT_FLOAT_EQ(stretched->scaleY(), 2.0833333f);
    EXPECT_EQ(stretched->zOrder(), 7);
    // Fitting by height uses 800 / 768 for the width as well, so the picture keeps its
    // proportions.
    EXPECT_FLOAT_EQ(AddSprite(m_stage, "box.png", {.fit = kFit_Height})->scaleX(), 1.0416666f);

    const engine::Rect shade = AddShade(m_stage, 160, 0)->boundingBox();
    EXPECT_NEAR(shade.right(), 1280, 0.01);
    EXPECT_NEAR(shade.y, 0, 0.01);

    // The rectangle is named by its lower corner on the screen: 800 - 104 - 50 = 646, with 48 *
    // 800 / 768 = 50 as the height.
    EXPECT_EQ((SDesignRect{100, 100, 40, 48}.ToScreen()), (engine::Rect{125, 646, 50, 50}));
}

TEST_F(Layout, WhatCannotBeLoadedIsNullAndLeavesItsName) {
    EXPECT_EQ(AddSprite(m_stage, "absent.png", {}), nullptr);
    char name[256];
    EXPECT_EQ(JovGetLastError(name), 1);
    EXPECT_STREQ(name, "absent.png");
    EXPECT_EQ(AddLabel(m_stage, "text", "absent.fnt", {}), nullptr);
    // Neither failure may leave a half-made node on the stage.
    EXPECT_THAT(m_stage->children(), testing::IsEmpty());

    EXPECT_NE(AddSprite(m_stage, "box.png", {}), nullptr);
    EXPECT_EQ(JovGetLastError(nullptr), 0);
}

TEST_F(Layout, TextureMemoryReturnsToZero) {
    engine::Node* picture = AddSprite(m_stage, "box.png", {});
    engine::Node* shade = AddShade(m_stage, 160, 0);
    // A texture of 100 by 40 pixels at four bytes each, 16,000 bytes, is all that both nodes
    // together may take.
    EXPECT_EQ(JovLib::g_dwTextureMemory, 100 * 40 * 4u);
    Remove(picture, shade);
    // The memory is counted as returned only once a frame has run after the removal.
    RunFrames(1);
    EXPECT_EQ(JovLib::g_dwTextureMemory, 0u);
}

} // namespace
