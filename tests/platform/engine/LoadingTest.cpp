/*
 * Loads textures, sheets and fonts from the test's own folder and checks that good files give the
 * right pixels and broken ones give null. Loading's constructor writes the good files, with the
 * sheet and the font both pointing to q.png. The tests then damage copies, or delete the originals
 * to see what the caches still hold.
 */
#include "Stage.h"

#include "platform/engine/Label.h"

namespace engine {
namespace {

constexpr std::string_view kSheet = R"(<plist><dict><key>frames</key><dict>
<key>b</key><dict><key>frame</key><string>{{8,0},{8,8}}</string>
  <key>offset</key><string>{6,-6}</string><key>sourceSize</key><string>{20,20}</string></dict>
<key>a</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
</dict><key>metadata</key><dict><key>textureFileName</key><string>q.png</string></dict></dict></plist>)";

// Ends without a line break and with a one-digit number, so no shorter piece of it is complete. An
// advance of 10 cut to 1 would still read as a number.
constexpr std::string_view kFont = "common lineHeight=10\npage id=0 file=\"q.png\"\nchars count=1\n"
                                   "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=2 xadvance=9";

class Loading : public Stage {
protected:
    Loading() {
        writeQuarters("q.png");
        writeQuarters("q.jpg", ImageFormat::Jpeg);
        writeFile("s.plist", kSheet);
        writeFile("f.fnt", kFont);
    }

    static std::string contentOf(const char* name) {
        const Bytes bytes = files::read(name).value();
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(Loading, ATrimmedFrameKeepsItsPlace) {
    ASSERT_TRUE(Sheet::load("s.plist"));
    Sprite* sprite = make<Sprite>();
    sprite->setSpriteFrame(SpriteFrame::find("b"));
    // The full size of 20 x 20 covers 0 to 20. The trimmed 8 x 8 piece has its centre at (10 + 6,
    // 10 - 6), so it covers 12 to 20 by 0 to 8.
    sprite->setPosition({10, 10});
    scene->addChild(sprite);

    EXPECT_EQ(sprite->contentSize(), (Size{20, 20}));
    const Image image = Screenshot();
    EXPECT_EQ(PixelAt(image, 12, 7), kGreen);
    EXPECT_EQ(PixelAt(image, 11, 7), kBlack);
    EXPECT_EQ(PixelAt(image, 12, 8), kBlack);
}

TEST_F(Loading, ALiveSpriteTakesAJpeg) {
    Sprite* sprite = block(kWhite, {0, 0, 16, 16});
    scene->addChild(sprite);
    sprite->setTexture(Texture::load("q.jpg"));
    const Color corner = PixelAt(Screenshot(), 1, 14);
    // JPEG does not keep colours exactly, hence the margins.
    EXPECT_GT(corner.r, 230);
    EXPECT_LT(corner.g, 25);
}

TEST_F(Loading, AFileCutAnywhereLoadsAsNull) {
    const std::pair<const char*, std::function<bool(const char*)>> kinds[] = {
        {"q.png", [](const char* name) { return Texture::load(name); }},
        {"q.jpg", [](const char* name) { return Texture::load(name); }},
        {"s.plist", [](const char* name) { return Sheet::load(name); }},
        {"f.fnt", [](const char* name) { return Font::load(name); }},
    };
    for (const auto& [name, load] : kinds) {
        const std::string whole = contentOf(name);
        ASSERT_TRUE(load(name)) << name;
        for (size_t size = 0; size < whole.size(); ++size) {
            writeFile("cut", whole.substr(0, size));
            ASSERT_FALSE(load("cut")) << name << " cut to " << size;
        }
    }
    EXPECT_THAT(files::missing(), testing::Contains("cut"));
}

TEST_F(Loading, DamagedOrOversizedContentLoadsAsNull) {
    std::string png = contentOf("q.png");
    // A PNG ends with a 12-byte IEND chunk, and the chunk before it with a 4-byte CRC; this byte
    // lies in what that CRC covers.
    png[png.size() - 20] ^= 1;
    writeFile("flipped.png", png);
    EXPECT_FALSE(Texture::load("flipped.png"));

    constexpr int kTooWide = Image::kMaxSide + 1;
    ASSERT_TRUE((Image{kTooWide, 1, Bytes(kTooWide * 4)}.save(files::fullPath("wide.png"), ImageFormat::Png)));
    EXPECT_FALSE(Texture::load("wide.png"));

    std::string sheet(kSheet);
    // The frame is 8 wide, so from 9 it reaches 17 in a picture of 16.
    writeFile("outside.plist", sheet.replace(sheet.find("{8,0}"), 5, "{9,0}"));
    EXPECT_FALSE(Sheet::load("outside.plist"));
}

TEST_F(Loading, PurgingDropsOnlyWhatNothingUses) {
    scene->addChild(Label::create("A", "f.fnt"));
    // One held frame is enough to keep its sheet, as the label keeps its font. Nothing keeps the
    // JPEG.
    const RefPtr<SpriteFrame> held = Sheet::load("s.plist")->frame("a");
    Texture::load("q.jpg");
    RunFrames(1);
    // With the files gone, a later load can succeed only from the cache.
    for (const char* name : {"q.png", "q.jpg", "s.plist", "f.fnt"})
        std::filesystem::remove(files::fullPath(name));

    // Textures come last, since a sheet or font still in its cache may hold one.
    Sheet::purgeCache();
    Font::purgeCache();
    Texture::purgeCache();
    EXPECT_TRUE(Sheet::load("s.plist"));
    EXPECT_TRUE(Font::load("f.fnt"));
    EXPECT_TRUE(Texture::load("q.png"));
    EXPECT_FALSE(Texture::load("q.jpg"));
}

} // namespace
} // namespace engine
