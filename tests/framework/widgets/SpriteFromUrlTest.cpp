/*
 * Serves the test assets from a local HTTP server and checks which addresses become a sprite and
 * which give null.
 */
#include "tests/support/Listener.h"
#include "tests/support/WidgetTest.h"

#include <filesystem>

namespace {

using SpriteFromUrl = CWidgetTest;

TEST_F(SpriteFromUrl, FetchesPicturesOverHttpAlone) {
    httplib::Server server;
    std::filesystem::copy_file(m_assets.Path("box.png"), m_assets.Path("misnamed.jpg"));
    server.set_mount_point("/", m_assets.Path(""));
    const CListener listener(server);
    const std::string site = listener.Url();

    const CJovSprite* sprite = CJovSprite::createWithUrl((site + "/box.png").c_str());
    EXPECT_EQ(sprite ? sprite->contentSize() : engine::Size{}, (engine::Size{100, 40}));
    // Each refusal must leave its own address as the last error. The last address names a picture
    // that exists, so only its scheme can be the reason.
    for (const std::string& url :
         {site + "/absent.png", site + "/font.fnt", site + "/misnamed.jpg", "file://" + m_assets.Path("box.png")}) {
        EXPECT_EQ(CJovSprite::createWithUrl(url.c_str()), nullptr);
        EXPECT_EQ(JovLib::g_szLastErrorStr, url);
    }
}

} // namespace
