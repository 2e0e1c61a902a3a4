/*
 * Checks start-up, the recognition of device models and the queries put to the host, which a fake
 * answers. StartOn supplies a model and a window size and runs JovLibInit for a design of 1024 by
 * 768; the tests then read the scales, sizes and name from the JovLib globals. The last test shows
 * what a query yields with and without an answer.
 */
#include "framework/core/JovDevice.h"
#include "framework/core/JovDeviceModels.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "platform/engine/Director.h"
#include "tests/support/FakeHost.h"

#include <gtest/gtest.h>

using namespace JovLib;

namespace {

void StartOn(const std::string& model, int width, int height) {
    // The fake host is gone when this returns, so the tests see only what start-up has stored.
    CFakeHost host;
    host.answers["MODEL"] = model;
    engine::Director::shared().setWindowSize(width, height);
    JovLibInit(1024, 768);
}

TEST(StartUp, MapsTheDesignSpaceOntoTheScreen) {
    // Each axis gets its own scale: 1280 / 1024 = 1.25 and 800 / 768 = 1.0416666. The overlong
    // model name is cut to 63 characters.
    StartOn(std::string(100, 'm'), 1280, 800);
    for (const float scale : {g_fPosScaleX, g_fContentScaleX, g_fCommonScaleX})
        EXPECT_FLOAT_EQ(scale, 1.25f);
    for (const float scale : {g_fPosScaleY, g_fContentScaleY, g_fCommonScaleY})
        EXPECT_FLOAT_EQ(scale, 1.0416666f);
    EXPECT_EQ(std::pair(g_nContentCenterX, g_nContentCenterY), std::pair(640, 400));
    EXPECT_EQ(g_szModelName, std::string(63, 'm'));
    EXPECT_TRUE(g_bCurlValid);
}

TEST(StartUp, TheFirstKindleFireLosesItsMenuBar) {
    // The bar takes 20 pixels off the height in either orientation: 600 becomes 580 and 1024
    // becomes 1004, and the centre moves with it.
    StartOn("Kindle Fire", 1024, 600);
    EXPECT_EQ(std::pair(g_nHeight, g_nContentCenterY), std::pair(580, 290));
    EXPECT_EQ(JovGetWinSize(), (engine::Size{1024, 580}));
    StartOn("Kindle Fire", 600, 1024);
    EXPECT_EQ(std::pair(g_nHeight, g_nContentCenterY), std::pair(1004, 502));
}

TEST(StartUp, ModelsMatchExactlyAndFireTvsByPrefix) {
    const std::tuple<const char*, uint32_t, const char*> cases[] = {
        {"KFSOWI", 45, "Kindle Fire HD 7 2nd Gen"},
        {"KFOTX", 69, "KFOTX"},
        {"BNTV250A", 61, ""},
        {"AFTMM", 67, "Amazon Fire TV Stick (Gen 1)"},
        {"AFTB", 65, "Amazon Fire TV (Gen 1)"},
    };
    for (const auto& [model, kind, name] : cases) {
        EXPECT_EQ(JovIdentifyDevice(model).kind, kind);
        EXPECT_EQ(JovIdentifyDevice(model).displayName, name);
    }
}

TEST(Device, QueriesFallBackUntilTheHostAnswers) {
    CFakeHost host;
    char text[kJovDeviceTextSize] = "kept";
    // The nines reveal whether the fallback 4.0.0 overwrites all three numbers.
    int major = 0, minor = 9, revision = 9;
    GetVersionString(text, sizeof text);
    EXPECT_STREQ(text, "kept");
    JovGetOSVersion(&major, &minor, &revision);
    EXPECT_EQ(JovCompareVersions(major, minor, revision, 4, 0, 0), 0);
    EXPECT_TRUE(CJovFile::PathExists("anything"));
    EXPECT_FALSE(CJovFile::RemoveDir("anything"));

    host.answers = {{"GetVersionString", "2.6.7"},
                    {"GetOSVersionString", "7.1"},
                    {"GenerateGUID", "123e4567-e89b-42d3-a456-426614174000"}};
    // A size of 4 leaves room for three characters and the terminator.
    GetVersionString(text, 4);
    EXPECT_STREQ(text, "2.6");
    JovGetOSVersion(&major, &minor, &revision);
    // The answer 7.1 has no revision, which counts as 0: later than 7.0.9, but earlier than 7.1.1.
    EXPECT_EQ(JovCompareVersions(major, minor, revision, 7, 0, 9), 1);
    EXPECT_EQ(JovCompareVersions(major, minor, revision, 7, 1, 1), -1);
    JovGenerateGUID(text);
    EXPECT_STREQ(text, "123E4567E89B42D3A456426614174000");
}

} // namespace
