/*
 * Puts questions about the device and the app to the host's helper class, asking anew on each
 * call. An answer comes back as an optional, and each function settles what a missing one means:
 * an untouched buffer, an empty text, false, zero or a default version.
 */
#include "framework/core/JovDevice.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovHostClasses.h"
#include "platform/hostcall/HostCall.h"

#include <tuple>

using namespace JovHost;

namespace {

constexpr size_t kGuidLength = 32;

std::optional<std::string> AskText(const char* method) {
    return hostcall::ask<std::string>({kHelper, method, kGivesText});
}

void CopyHostText(const char* method, std::span<char> out) {
    if (const auto text = AskText(method))
        JovStrCopy(out, *text);
}

} // namespace

void GetVersionString(char* out, size_t size) {
    CopyHostText("GetVersionString", {out, size});
}

void GetBuildString(char* out, size_t size) {
    CopyHostText("GetBuildString", {out, size});
}

void JovGetBundleIDString(char* out, size_t size) {
    CopyHostText("GetPackageName", {out, size});
}

void JovGetOSVersionString(char* out) {
    // The buffer's size is not passed, so the caller must provide at least kJovDeviceTextSize
    // bytes. An answer of "9" is stored as "Android 9".
    if (const auto version = AskText("GetOSVersionString"))
        JovStrCopy({out, kJovDeviceTextSize}, "Android " + *version);
}

void JovGetOSVersion(int* major, int* minor, int* revision) {
    *major = 4;
    *minor = 0;
    *revision = 0;
    // Scanning stops at the first part that is missing or not a number, and the rest keeps its
    // default: "9" gives 9.0.0, "7.1" gives 7.1.0, and plain words leave 4.0.0.
    if (const auto version = AskText("GetOSVersionString"))
        std::sscanf(version->c_str(), "%d.%d.%d", major, minor, revision);
}

int JovCompareVersions(int major1, int minor1, int revision1, int major2, int minor2, int revision2) {
    // Tuples compare from the left, so a later part counts only when the earlier ones are equal:
    // 4.1.0 is higher than 4.0.9.
    const auto order = std::tie(major1, minor1, revision1) <=> std::tie(major2, minor2, revision2);
    if (std::is_eq(order))
        return 0;
    return std::is_lt(order) ? -1 : 1;
}

const char* JovGetCountryCode() {
    static char code[kJovDeviceTextSize];
    JovStrCopy(code, AskText("GetCountryCode").value_or(""));
    return code;
}

// The buffer must hold 33 bytes. Without an answer it receives an empty text instead of keeping
// its old content.
void JovGenerateGUID(char* out) {
    std::string guid = AskText("GenerateGUID").value_or("");
    std::erase(guid, '-');
    JovStrCopy({out, kGuidLength + 1}, guid);
    JovStrupr(out);
}

bool JovIsAppInstalled(const char* package) {
    return hostcall::ask<bool>({kHelper, "IsAppInstalled", kTakesTextGivesFlag}, {hostcall::text(package)})
        .value_or(false);
}

bool IsAudioAlreadyPlaying() {
    return hostcall::ask<bool>({kHelper, "IsAudioAlreadyPlaying", kGivesFlag}).value_or(false);
}

int64_t JovGetAvailableMem() {
    // Zero may also mean that the host gave no answer.
    return hostcall::ask<int64_t>({kHelper, "GetAvailMemory", kGivesLong}).value_or(0);
}

void JovCallGC() {
    hostcall::call({kHelper, "CallGC", kPlain});
}

void JovVibrate() {
    hostcall::call({kHelper, "Vibrate", kPlain});
}

void SetIdleTimerState(bool /*on*/) {
    JovDebugLog("Need to implement SetIdleTimerState()");
}
