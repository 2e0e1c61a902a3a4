// The widgets whose whole work is what they put on the screen.
#include "tests/support/WidgetTest.h"

#include "framework/widgets/JovClippingNode.h"
#include "framework/widgets/JovDebugDraw.h"
#include "framework/widgets/JovShadowLabelBMFont.h"
#include "tests/support/Screenshot.h"

using engine::kBlack;
using engine::kWhite;

namespace {

using Drawing = CWidgetTest;

constexpr engine::Color kRed{255, 0, 0};

TEST_F(Drawing, AClippingNodeClipsItsChildrenAndNothingElse) {
    m_assets.Picture("wall.png", 1000, 1000);
    auto* clip = engine::make<CJovClippingNode>();
    clip->setPosition({100, 50});
    // At position (100, 50) this leaves the pixels 100 to 299 across and 50 to 349 up. The picture
    // is larger than that, so the edges seen below are those of the clip.
    clip->SetClippingRegion({0, 0, 200, 300});
    clip->addChild(CJovSprite::create("wall.png"));
    m_stage->addChild(clip);
    // Added to the stage after the clip and well outside its region, so it is seen only if the
    // clipping ends with the node's own children.
    m_stage->addChild(CJovSprite::CreateTexture(500, 0, 10, 10, 255, 0, 0, 255));

    const engine::Image image = Screenshot();
    EXPECT_EQ(PixelAt(image, 100, 50), kWhite);
    EXPECT_EQ(PixelAt(image, 299, 349), kWhite);
    EXPECT_EQ(PixelAt(image, 99, 50), kBlack);
    EXPECT_EQ(PixelAt(image, 299, 350), kBlack);
    EXPECT_EQ(PixelAt(image, 505, 763), kRed);

    clip->SetScale(0.5f);
    // The scale shrinks the box from 200 by 300 to 100 by 150, while its corner stays in place.
    EXPECT_EQ(clip->GetScissorBox(), (engine::Rect{100, 50, 100, 150}));
}

TEST_F(Drawing, ALabelsShadowFallsDownAndToTheLeft) {
    AddNode(m_stage, CJovShadowLabelBMFont::create("X", "font.fnt"), {100, 668})->setShadowColor(kRed);
    const engine::Image image = Screenshot();
    // The position (100, 668) counts from the top, so the label is centred on pixel (100, 100).
    // Its lower left corner is at (95, 90), and one pixel further down and left only the shadow is
    // seen. Nothing sticks out at the upper right.
    EXPECT_EQ(PixelAt(image, 94, 89), kRed);
    EXPECT_EQ(PixelAt(image, 95, 90), kWhite);
    EXPECT_EQ(PixelAt(image, 105, 110), kBlack);
}

TEST_F(Drawing, ADebugRectangleHasFourEdges) {
    CJovDebugDraw* sketch = CJovDebugDraw::create();
    sketch->appendRectangle({100, 100}, {200, 300}, {kRed});
    sketch->appendPoint(150, 200, {kWhite});
    m_stage->addChild(sketch);

    engine::Image image = Screenshot();
    // The middles of the left, right, bottom and top edges, in that order.
    for (const auto& [x, y] : {std::pair{100, 200}, {200, 200}, {150, 100}, {150, 300}})
        EXPECT_EQ(PixelAt(image, x, y), kRed) << x << ", " << y;
    EXPECT_EQ(PixelAt(image, 125, 150), kBlack);

    // Takes away the lines only; the point drawn through the same node stays.
    sketch->clearAllLines();
    image = Screenshot();
    EXPECT_EQ(PixelAt(image, 100, 200), kBlack);
    EXPECT_EQ(PixelAt(image, 150, 200), kWhite);
}

} // namespace
