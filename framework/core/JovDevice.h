// What the host knows about the device and the app. Each call has a fallback for a host that does not say.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
struct Size;
}

// The size of a buffer that is passed without one.
inline constexpr size_t kJovDeviceTextSize = 64;

// These leave `out` as it is when the host does not say.
void GetVersionString(char* out, size_t size);
void GetBuildString(char* out, size_t size);
void JovGetBundleIDString(char* out, size_t size);
void JovGetOSVersionString(char* out);

// What the host leaves out of its version is taken from 4.0.0.
void JovGetOSVersion(int* major, int* minor, int* revision);
// -1 when the first version is lower, 1 when it is higher, else 0.
int JovCompareVersions(int major1, int minor1, int revision1, int major2, int minor2, int revision2);

// Valid until the next call.
const char* JovGetCountryCode();
// Up to 32 upper-case characters without dashes, and the terminator.
void JovGenerateGUID(char* out);

bool JovIsAppInstalled(const char* package);
bool IsAudioAlreadyPlaying();
int64_t JovGetAvailableMem();
void JovCallGC();
void JovVibrate();

engine::Size JovGetWinSize();
// Saves the running scene in the documents folder; the name must end in ".jpg" or ".png".
void JovSaveScreenshot(const char* name);

// Not offered by this platform.
void SetIdleTimerState(bool on);
inline bool JovIsRetina() {
    return false;
}
inline bool JovAppAllowsNotifications() {
    return false;
}
inline void JovPrintStackTrace(const char* /*text*/) {}
