/*
 * Draws small scenes and compares pixels of a screenshot with colours worked out by hand. Most
 * nodes are plain blocks or the four-quarter picture from the base class; coordinates count from
 * the lower left corner. Painter lets a test call the renderer directly, and halfWay runs a scene
 * change to a chosen moment, takes its picture and plays it to the end. Some tests count draw
 * calls or compare whole images instead.
 */
#include "Stage.h"

#include "platform/engine/Emitter.h"
#include "platform/engine/Label.h"
#include "platform/engine/RenderTexture.h"

#include <set>

namespace engine {
namespace {

class Drawing : public Stage {
protected:
    static Scene* sceneOf(Color color) { return Scene::create(block(color, {0, 0, kWidth, kHeight})); }

    // Stops a one-second change after the given number of 1/60 s frames. The 70 frames after the
    // picture let it finish, because a new scene is refused while a change is going on.
    Image halfWay(Transition kind, int frames = 30) {
        director.replaceScene(sceneOf(kRed));
        RunFrames(1);
        director.replaceScene(sceneOf(kBlue), kind, 1);
        RunFrames(1 + frames);
        Image image = Screenshot();
        RunFrames(70);
        return image;
    }
};

struct Painter : Node {
    explicit Painter(std::function<void(Renderer&)> painting) : paint(std::move(painting)) {}
    void draw(Renderer& renderer) override { paint(renderer); }
    std::function<void(Renderer&)> paint;
};

TEST_F(Drawing, ChildrenArePlacedFromTheCornerAndTurnClockwise) {
    writeQuarters("q.png");
    Sprite* parent = Sprite::create("q.png");
    parent->setPosition({80, 60});
    parent->setScale(4);
    // The parent covers 48 to 112 by 28 to 92, and its lower left corner is the child's origin. At
    // scale 4 the block lies at 32 to 48 by 12 to 28, outside the parent.
    parent->addChild(block(kWhite, {-4, -4, 4, 4}));
    scene->addChild(parent);

    Image image = Screenshot();
    EXPECT_EQ(PixelAt(image, 64, 76), kRed);
    EXPECT_EQ(PixelAt(image, 96, 44), kBlack);
    EXPECT_EQ(PixelAt(image, 40, 20), kWhite);

    // About the centre (80, 60), the child's pixel at (-40, -40) goes to (-40, 40), which is (40,
    // 100) on screen.
    parent->setRotation(90);
    image = Screenshot();
    EXPECT_EQ(PixelAt(image, 96, 76), kRed);
    EXPECT_EQ(PixelAt(image, 40, 100), kWhite);

    parent->setRotation(0);
    parent->setScaleX(-4);
    EXPECT_EQ(PixelAt(Screenshot(), 64, 76), kGreen);
    parent->setScaleX(0);
    EXPECT_EQ(PixelAt(Screenshot(), 80, 76), kBlack);
}

TEST_F(Drawing, OrderIsByZThenByInsertion) {
    Sprite* parent = block(kRed, {0, 0, 40, 40});
    parent->addChild(block(kGreen, {0, 0, 60, 10}), -1);
    parent->addChild(block(kBlue, {0, 20, 20, 20}), 2);
    // Added after the blue block but with a lower z, so blue stays on top at (5, 25). White shares
    // blue's z and wins by coming later.
    parent->addChild(block(kGreen, {0, 20, 30, 20}), 1);
    parent->addChild(block(kWhite, {0, 30, 10, 10}), 2);
    scene->addChild(parent);

    const Image image = Screenshot();
    EXPECT_EQ(PixelAt(image, 5, 5), kRed);
    EXPECT_EQ(PixelAt(image, 50, 5), kGreen);
    EXPECT_EQ(PixelAt(image, 5, 25), kBlue);
    EXPECT_EQ(PixelAt(image, 5, 35), kWhite);
}

TEST_F(Drawing, OpacityBlends) {
    scene->addChild(block(kRed, {0, 0, 40, 40}));
    Sprite* veil = block(kBlue, {0, 0, 40, 40});
    // 64 / 255 is about a quarter, so red keeps 255 * 0.75 = 191.
    veil->setOpacity(64);
    scene->addChild(veil);
    const Color pixel = PixelAt(Screenshot(), 5, 5);
    EXPECT_NEAR(pixel.r, 191, 1);
    EXPECT_NEAR(pixel.b, 64, 1);
}

TEST_F(Drawing, QuadsShareCallsOnlyWhereTheOrderCannotShow) {
    writeQuarters("q.png");
    const auto addPicture = [&](float x) {
        Sprite* sprite = Sprite::create("q.png");
        sprite->setPosition({x + 8, 8});
        scene->addChild(sprite);
    };
    // The white blocks do not touch the pictures drawn before them, so they can join one call and
    // the pictures a second.
    for (const float x : {0, 40, 80}) {
        scene->addChild(block(kWhite, {x, 0, 20, 20}));
        addPicture(x);
    }
    Screenshot();
    EXPECT_EQ(Renderer::shared().drawCalls(), 2);

    // Covers a picture already drawn, so moving it into the first white batch would hide it. It
    // needs a third call.
    scene->addChild(block(kWhite, {40, 0, 20, 20}));
    const Image image = Screenshot();
    EXPECT_EQ(Renderer::shared().drawCalls(), 3);
    EXPECT_EQ(PixelAt(image, 2, 12), kRed);
    EXPECT_EQ(PixelAt(image, 42, 12), kWhite);
}

TEST_F(Drawing, ScissorAndWideLinesOnScreenAndInATexture) {
    scene->addChild(make<Painter>([](Renderer& renderer) {
        renderer.setScissor(Rect{10, 20, 30, 40});
        renderer.fillRect({0, 0, kWidth, kHeight}, {kRed});
        // Without this the line, which lies outside the clipped area, would not show. It is 10
        // wide about y = 100 and so covers 95 to 105.
        renderer.setScissor(std::nullopt);
        renderer.drawLine({60, 100}, {140, 100}, 10, {kGreen});
    }));
    const Image shown = Screenshot();
    RenderTexture* texture = RenderTexture::create();
    texture->capture(*scene);

    for (const Image& image : {shown, texture->image()}) {
        EXPECT_EQ(PixelAt(image, 10, 20), kRed);
        EXPECT_EQ(PixelAt(image, 39, 59), kRed);
        EXPECT_EQ(PixelAt(image, 9, 20), kBlack);
        EXPECT_EQ(PixelAt(image, 39, 60), kBlack);
        EXPECT_EQ(PixelAt(image, 100, 104), kGreen);
        EXPECT_EQ(PixelAt(image, 100, 106), kBlack);
    }
}

TEST_F(Drawing, LabelsMeasureAndAlignTheirLines) {
    writeQuarters("q.png");
    writeFile("f.fnt", "common lineHeight=10 base=8\npage id=0 file=\"q.png\"\nchars count=2\n"
                       "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=10\n"
                       "char id=169 x=8 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=10\n");
    // The font has no '?', which takes no width: three advances of 10 make 30, and two lines of 10
    // make 20.
    Label* label = Label::create("AA?A\n\u00a9", "f.fnt");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->contentSize(), (Size{30, 20}));
    label->setAnchor({0, 0});
    scene->addChild(label);

    // The second line is 10 wide in 30, so it starts at 0, 10 or 20, and the columns lie 4
    // further, inside the glyph. The first line fills the width and stays put.
    for (const auto& [alignment, x] :
         {std::pair{Alignment::Left, 4}, {Alignment::Centre, 14}, {Alignment::Right, 24}}) {
        label->setAlignment(alignment);
        const Image image = Screenshot();
        EXPECT_EQ(PixelAt(image, 24, 14), kRed);
        for (const int column : {4, 14, 24})
            EXPECT_EQ(PixelAt(image, column, 4), column == x ? kGreen : kBlack);
    }
}

TEST_F(Drawing, TexturesComeBackAfterALostContext) {
    writeQuarters("q.png");
    Sprite* sprite = Sprite::create("q.png");
    sprite->setPosition({8, 8});
    scene->addChild(sprite);
    const Image before = Screenshot();
    ASSERT_EQ(PixelAt(before, 2, 12), kRed);

    LoseGlContext();
    EXPECT_EQ(Screenshot().pixels, before.pixels);
}

TEST_F(Drawing, TransitionsLookLikeTheirNames) {
    struct Case {
        Transition kind;
        Vec2 incoming;
        Vec2 outgoing;
    };
    using enum Transition;
    const Vec2 left{10, 60}, right{150, 60}, top{80, 112}, bottom{80, 4};
    for (const Case& c : {Case{MoveInFromLeft, left, right},
                          {MoveInFromTop, top, bottom},
                          {SlideInFromRight, right, left},
                          {SlideInFromBottom, bottom, top},
                          {FadeRowsUp, bottom, top},
                          {FadeTilesToBottomLeft, {155, 115}, {5, 5}},
                          {RadialClockwise, right, left},
                          {RadialCounterClockwise, left, right},
                          {WipeOutward, {80, 60}, left},
                          {WipeInward, left, {80, 60}},
                          {SplitColumns, {10, 10}, {80, 10}},
                          {PageForward, right, left},
                          {PageBackward, left, right}}) {
        const Image image = halfWay(c.kind);
        EXPECT_GT(PixelAt(image, int(c.incoming.x), int(c.incoming.y)).b, 150) << int(c.kind);
        EXPECT_GT(PixelAt(image, int(c.outgoing.x), int(c.outgoing.y)).r, 150) << int(c.kind);
    }
    // Fade goes through black: after a quarter of its time the old scene is at half strength, 127.
    // A plain cross-fade would give 191.
    EXPECT_NEAR(PixelAt(halfWay(Fade, 15), 80, 60).r, 127, 2);
}

TEST_F(Drawing, EveryTransitionStartsOnTheOldSceneAndIsUnlikeTheOthers) {
    std::set<Bytes> looks;
    for (int kind = 0; kind < kTransitionCount; ++kind) {
        EXPECT_EQ(PixelAt(halfWay(Transition(kind), 0), 30, 30), kRed) << kind;
        // A set keeps equal images once, so a kind that draws like another lowers the count.
        looks.insert(halfWay(Transition(kind), 20).pixels);
    }
    // On plain colours, sliding cannot be told from moving in, four times over.
    EXPECT_EQ(looks.size(), kTransitionCount - 4);
}

TEST_F(Drawing, ParticlesFallFromTheTopWithoutTheGamesRandomNumbers) {
    std::srand(1);
    const int first = std::rand();
    // Seeds again, so the last check gets the same first number unless the emitter has drawn from
    // std::rand meanwhile.
    std::srand(1);

    Emitter* rain = Emitter::createRain();
    rain->setTexture(Texture::white());
    scene->addChild(rain);
    RunFrames(15);
    const Image image = Screenshot();
    // Rows run from the top, so the lower half begins here. A black pixel has three zero bytes
    // besides its alpha, which makes 160 * 120 / 2 * 3 = 28800 for an empty half.
    const auto half = image.pixels.begin() + std::ssize(image.pixels) / 2;
    const auto clearChannels = [](auto from, auto to) { return std::count(from, to, 0); };
    EXPECT_EQ(clearChannels(half, image.pixels.end()), kWidth * kHeight / 2 * 3);
    EXPECT_LT(clearChannels(image.pixels.begin(), half), kWidth * kHeight / 2 * 3);
    EXPECT_EQ(std::rand(), first);
}

} // namespace
} // namespace engine
