/*
 * Starts and stops the framework and fills the global screen metrics, device names and last error.
 * JovLibInit runs the steps in a fixed order: JovLibSetAndroidPlatform measures the window and
 * identifies the device, then JovLibSetContentScale divides the measured pixels by the design
 * size. The results stay in plain globals of the JovLib namespace, with no locking. JovPurgeData
 * empties engine caches on request, apart from this sequence.
 */
#include "framework/core/JovLib.h"

#include "framework/audio/JovSoundManager.h"
#include "framework/core/JovDebug.h"
#include "framework/core/JovDeviceModels.h"
#include "framework/core/JovHostClasses.h"
#include "framework/core/JovRandom.h"
#include "framework/net/JovHttpClient.h"
#include "platform/engine/Director.h"
#include "platform/engine/Font.h"
#include "platform/engine/Sheet.h"
#include "platform/engine/Texture.h"
#include "platform/hostcall/HostCall.h"

#include <ctime>
#include <curl/curl.h>

namespace JovLib {
// These values agree with one another, a 1024 by 768 screen with its centre at 512, 384, and hold
// until JovLibSetAndroidPlatform measures the real one.
int g_nWidth = 1024, g_nHeight = 768;
int g_nContentWidth = 1024, g_nContentHeight = 768;
int g_nContentCenterX = 512, g_nContentCenterY = 384;
float g_fPosScaleX = 1, g_fPosScaleY = 1;
float g_fContentScaleX = 1, g_fContentScaleY = 1;
float g_fCommonScaleX = 1, g_fCommonScaleY = 1;
bool g_bIsLowRes = false;
bool g_bIsRetinaDisplay = false;

char g_szPlatformName[64];
char g_szDeviceModelName[64];
uint32_t g_uModelName = 0;
char g_szModelName[64];

bool g_bCurlValid = false;

int g_nLastErrorValue = 0;
char g_szLastErrorStr[256];

bool g_bDisableKeychain = false;
bool g_bDisableAnalytics = false;
} // namespace JovLib

using namespace JovLib;

namespace {

// The first Kindle Fire reports a height that includes its menu bar.
constexpr int kKindleFireLandscapeHeight = 580;
constexpr int kKindleFirePortraitHeight = 1004;

void IdentifyDevice() {
    JovStrCopy(g_szDeviceModelName, hostcall::readTextField(JovHost::kBuild, "MODEL").value_or(""));
    // The display name may be a view of the text passed in, so the global array is passed, which
    // outlives the copy below.
    const SJovDeviceModel device = JovIdentifyDevice(g_szDeviceModelName);
    g_uModelName = device.kind;
    JovStrCopy(g_szModelName, device.displayName);
}

} // namespace

void JovLibInit(int designWidth, int designHeight) {
    g_bIsLowRes = false;
    JovDebugInitialize();
    JovSeedRandom(static_cast<unsigned>(std::time(nullptr)));
    // Must come before the content scale, which needs the measured pixel size and the position
    // scales reset to 1.
    JovLibSetAndroidPlatform();
    JovLibSetContentScale(designWidth, designHeight);
    g_bCurlValid = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
}

void JovLibShutdown() {
    // A transfer must not go on reporting its progress to a game that is being taken apart.
    CJovHttpClient::destroyInstance();
    CJovSoundManager::SharedSoundManager()->Shutdown();
    JovDebugShutdown();
}

void JovLibSetAndroidPlatform() {
    const engine::Director& director = engine::Director::shared();
    JovStrCopy(g_szPlatformName, "Android");
    g_nWidth = static_cast<int>(director.windowSize().width);
    g_nHeight = static_cast<int>(director.windowSize().height);
    g_nContentWidth = static_cast<int>(director.windowSizeInPixels().width);
    g_nContentHeight = static_cast<int>(director.windowSizeInPixels().height);

    IdentifyDevice();
    // Comes after IdentifyDevice, which sets the kind, and before the centre is worked out. A
    // window of 1024 by 600 gets the height 580, and so a vertical centre of 290.
    if (g_uModelName == kModelKindleFire1stGen)
        g_nHeight = g_nContentHeight = g_nWidth > g_nHeight ? kKindleFireLandscapeHeight : kKindleFirePortraitHeight;

    g_nContentCenterX = g_nContentWidth / 2;
    g_nContentCenterY = g_nContentHeight / 2;
    // Holds only until JovLibSetContentScale, which JovLibInit calls next, replaces it with the
    // ratio to the design size.
    g_fContentScaleX = g_fContentScaleY = director.contentScaleFactor();
    g_fPosScaleX = g_fPosScaleY = 1;
}

// A content size of 2048 by 1536 on a design of 1024 by 768 gives the scale 2 on both axes. Both
// design sizes must be above zero, since they divide.
void JovLibSetContentScale(int designWidth, int designHeight) {
    g_fContentScaleX = g_fCommonScaleX = static_cast<float>(g_nContentWidth) / static_cast<float>(designWidth);
    g_fContentScaleY = g_fCommonScaleY = static_cast<float>(g_nContentHeight) / static_cast<float>(designHeight);
    // Multiplied, not assigned: a second call without JovLibSetAndroidPlatform in between would
    // turn a position scale of 2 into 4.
    g_fPosScaleX *= g_fContentScaleX;
    g_fPosScaleY *= g_fContentScaleY;
}

// Sheets and fonts hold textures, so they go first.
void JovPurgeData(int flags) {
    if (flags & kJovPurge_SpriteFrames)
        engine::Sheet::purgeCache();
    if (flags & kJovPurge_Fonts)
        engine::Font::purgeCache();
    if (flags & kJovPurge_Textures)
        engine::Texture::purgeCache();
}

// A null text is stored as the empty one, and a text beyond 255 characters is cut.
void JovSetLastError(int value, const char* text) {
    g_nLastErrorValue = value;
    JovStrCopy(g_szLastErrorStr, text ? text : "");
}

// Reading does not clear the error, so the same value comes back until the next JovSetLastError.
int JovGetLastError(char* out) {
    if (out)
        JovStrCopy({out, sizeof g_szLastErrorStr}, g_szLastErrorStr);
    return g_nLastErrorValue;
}
