/*
 * Checks saving a screenshot and purging the engine's caches, using pictures generated for the
 * purpose. Both tests read the outcome back through the engine's own image and texture loaders.
 */
#include "framework/core/JovDevice.h"
#include "framework/core/JovLib.h"
#include "platform/engine/Sprite.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/Frames.h"
#include "tests/support/SampleAssets.h"
#include "tests/support/Screenshot.h"

#include <gmock/gmock.h>

namespace {

TEST(Stage, AScreenshotIsSavedInTheFormatOfItsName) {
    const CSampleAssets assets;
    const CDocumentsFolder folder;
    assets.Picture("red.png", 100, 40, {255, 0, 0});
    PutOnStage(engine::Sprite::create("red.png"));
    // Taken from the same stage as a reference. The PNG must match it pixel for pixel; the JPEG is
    // lossy, so only its format is checked.
    const engine::Image onScreen = Screenshot();

    for (const char* name : {"shot.png", "shot.jpg", "shot.gif"})
        JovSaveScreenshot(name);
    // The unsupported .gif name must produce no file.
    ASSERT_THAT(folder.Files(), testing::ElementsAre("shot.jpg", "shot.png"));
    EXPECT_EQ(engine::Image::inspect(*engine::files::read(folder.Path("shot.jpg")))->format, engine::ImageFormat::Jpeg);
    engine::Image saved = engine::Image::blank(onScreen.width, onScreen.height);
    ASSERT_TRUE(saved.fillFrom(*engine::files::read(folder.Path("shot.png"))));
    EXPECT_EQ(PixelAt(saved, 5, 5), (engine::Color{255, 0, 0}));
    EXPECT_TRUE(saved.pixels == onScreen.pixels);
}

TEST(Stage, PurgingEmptiesOnlyTheNamedCaches) {
    const CSampleAssets assets;
    assets.Picture("a.png", 10, 10);
    engine::Texture::load("a.png");
    // Drops the pending autoreleased references, so that the cache alone keeps the texture.
    engine::drainAutoreleasePool();
    // Same name, new size: a width of 10 then means the cached texture, and 20 a fresh load.
    assets.Picture("a.png", 20, 20);

    JovPurgeData(kJovPurge_SpriteFrames | kJovPurge_Fonts);
    EXPECT_EQ(engine::Texture::load("a.png")->width(), 10);
    JovPurgeData(kJovPurge_Textures);
    EXPECT_EQ(engine::Texture::load("a.png")->width(), 20);
}

} // namespace
