// The framework's start-up and the screen metrics that it leaves for every screen to read.
#pragma once

#include <cstdint>

namespace JovLib {

inline constexpr uint32_t kModelKindleFire1stGen = 42;

extern int g_nWidth, g_nHeight;               // the window, in points
extern int g_nContentWidth, g_nContentHeight; // the window, in pixels
extern int g_nContentCenterX, g_nContentCenterY;
extern float g_fPosScaleX, g_fPosScaleY;         // design coordinates to screen coordinates
extern float g_fContentScaleX, g_fContentScaleY; // for sprites and image buttons
extern float g_fCommonScaleX, g_fCommonScaleY;   // for labels and menus
extern bool g_bIsLowRes;
extern bool g_bIsRetinaDisplay;

extern char g_szPlatformName[64];
extern char g_szDeviceModelName[64]; // as the host reports it
extern uint32_t g_uModelName;        // the device's kind
extern char g_szModelName[64];       // the device's display name

extern bool g_bCurlValid;

extern int g_nLastErrorValue;
extern char g_szLastErrorStr[256];

// The support service's two switches, kept in the framework data file.
extern bool g_bDisableKeychain;
extern bool g_bDisableAnalytics;

} // namespace JovLib

enum eJovPurge {
    kJovPurge_SpriteFrames = 1,
    kJovPurge_Textures = 2,
    kJovPurge_Fonts = 4,
    kJovPurge_All = 7,
};

// The first call of a launch, once the engine has its view.
void JovLibInit(int designWidth, int designHeight);
void JovLibShutdown();

void JovLibSetAndroidPlatform();
void JovLibSetContentScale(int designWidth, int designHeight);
inline void JovLibSetWindowsPlatform() {}
inline void JovLibSetIosPlatform() {}
inline void JovLibSetMacPlatform() {}
inline void JovLibSetWP8Platform() {}

// Empties the engine's caches named by the eJovPurge bits.
void JovPurgeData(int flags);

void JovSetLastError(int value, const char* text);
// `out` is null or holds 256 characters.
int JovGetLastError(char* out);
