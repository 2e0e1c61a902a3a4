/*
 * Forwards ad requests to the host class of an enabled provider and brings the outcomes back to
 * the game's callbacks. Init must come first, since the flags it sets gate the host calls. Start
 * registers the natives for the provider and then calls its method; the host later calls a native,
 * which posts the matching Call function to the scheduler. That function looks up the callback
 * when it runs, so a callback set or cleared in the meantime takes effect.
 */
#include "framework/bridges/JovAds.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovDevice.h"
#include "framework/core/JovHostClasses.h"
#include "platform/engine/Scheduler.h"
#include "platform/hostcall/HostCall.h"

using namespace JovHost;

namespace {

// Amazon, Flurry, Supersonic, HeyZap, and the bits 16 and 32.
constexpr int kProvidersNotOffered = 0x275;

// The function is a template argument, so each instance is a plain function pointer that fits the
// constant tables below.
template <CJovAds::Callback Function>
void Post(hostcall::Arguments /*none*/) {
    engine::Scheduler::shared().post(Function);
}

template <CJovAds::NumberCallback Function>
void PostWithNumber(hostcall::Arguments arguments) {
    // The number is copied into the closure now, because the posted function runs after this call
    // has returned.
    engine::Scheduler::shared().post([number = std::get<int32_t>(arguments[0])] { Function(number); });
}

// The names and signatures must match the native methods that the host classes declare.
constexpr hostcall::Native kOutcomeNatives[] = {
    {"CallInterstitialDoneCallback", kPlain, Post<CJovAds::CallInterstitialDoneCallback>},
    {"CallInterstitialErrorCallback", kPlain, Post<CJovAds::CallInterstitialErrorCallback>},
    {"CallVideoDoneCallback", kPlain, Post<CJovAds::CallVideoDoneCallback>},
    {"CallVideoErrorCallback", kPlain, Post<CJovAds::CallVideoErrorCallback>},
    {"CallVideoCancelledCallback", kPlain, Post<CJovAds::CallVideoCancelledCallback>},
};

// Credit and error carry an int, closed carries nothing. Registered for Supersonic alone.
constexpr hostcall::Native kOfferWallNatives[] = {
    {"CallOfferWallCreditCallback", kTakesInt, PostWithNumber<CJovAds::CallOfferWallCreditCallback>},
    {"CallOfferWallErrorCallback", kTakesInt, PostWithNumber<CJovAds::CallOfferWallErrorCallback>},
    {"CallOfferWallClosedCallback", kPlain, Post<CJovAds::CallOfferWallClosedCallback>},
};

// Expects a single provider bit; a combination such as 2 + 8 = 10 matches no case and gives null.
const char* HostClassOf(int provider) {
    switch (provider) {
    case kJovAdProvider_Amazon: return kAmazonAds;
    case kJovAdProvider_AppLovin: return kAppLovinAds;
    case kJovAdProvider_Flurry: return kFlurryAds;
    case kJovAdProvider_Millennial: return kMillennialAds;
    case kJovAdProvider_Supersonic: return kSupersonicAds;
    case kJovAdProvider_Chartboost: return kChartboostAds;
    case kJovAdProvider_HeyZap: return kHeyZapAds;
    default: return nullptr;
    }
}

bool IsEnabled(eJovAdProvider provider) {
    return (CJovAds::s_nInitFlags & provider) != 0;
}

// Calls a method whose outcome comes back through the natives.
void Start(eJovAdProvider provider, const char* method) {
    if (!IsEnabled(provider))
        return;
    // Before the call, so that the natives are in place when the host reports its outcome.
    CJovAds::RegisterNativeCallbacks(provider);
    hostcall::call({HostClassOf(provider), method, kPlain});
}

// Collects the host's garbage first, but not for a disabled provider, where Start would do nothing
// anyway.
void StartAfterCollecting(eJovAdProvider provider, const char* method) {
    if (IsEnabled(provider))
        JovCallGC();
    Start(provider, method);
}

// A disabled provider is not asked, and a call that gives no value counts as false.
bool Ask(eJovAdProvider provider, const char* method) {
    return IsEnabled(provider) && hostcall::ask<bool>({HostClassOf(provider), method, kGivesFlag}).value_or(false);
}

int LogMissingRequest(const char* request, int provider) {
    if (provider == kJovAdProvider_AppLovin && IsEnabled(kJovAdProvider_AppLovin))
        JovDebugLog("Need to implement CJovAds::%s(kJovAdProvider_AppLovin)\n", request);
    if (provider == kJovAdProvider_Millennial && IsEnabled(kJovAdProvider_Millennial))
        JovDebugLog("Need to implement CJovAds::%s(kJovAdProvider_Millennial)\n", request);
    return 0;
}

} // namespace

void CJovAds::Init(int providers) {
    // Drops the bits that are not offered: 2 + 8 + 64 = 74 becomes 10, which leaves AppLovin and
    // Millennial. A later Init replaces the flags, it does not add to them.
    s_nInitFlags = providers & ~kProvidersNotOffered;
}

void CJovAds::RegisterNativeCallbacks(int provider) {
    // Just the last provider is remembered: repeated calls for one provider cost nothing, while
    // switching between two registers again at each switch.
    if (provider == s_nOldAdProviderRegistered)
        return;
    if (const char* hostClass = HostClassOf(provider)) {
        hostcall::registerNatives(hostClass, kOutcomeNatives);
        if (provider == kJovAdProvider_Supersonic)
            hostcall::registerNatives(hostClass, kOfferWallNatives);
    }
    s_nOldAdProviderRegistered = provider;
}

void CJovAds::SetBannerInfo(engine::Rect region, engine::Size size, float refreshRate) {
    s_sBannerRegion = region;
    s_sBannerSize = size;
    s_fBannerRefreshRate = refreshRate;
}

void CJovAds::AppLovinInterstitialCache() {
    Start(kJovAdProvider_AppLovin, "InterstitialCache");
}

// Answers from the flag alone, without asking the host whether an ad has been loaded.
bool CJovAds::AppLovinInterstitialIsReady() {
    return IsEnabled(kJovAdProvider_AppLovin);
}

void CJovAds::AppLovinInterstitialShow() {
    Start(kJovAdProvider_AppLovin, "InterstitialShow");
}

void CJovAds::AppLovinInterstitialStop() {
    if (IsEnabled(kJovAdProvider_AppLovin))
        JovDebugLog("Need to implement CJovAds::AppLovinInterstitialStop()");
}

void CJovAds::AppLovinIncentivizedVideoCache() {
    Start(kJovAdProvider_AppLovin, "IncentivizedVideoCache");
}

bool CJovAds::AppLovinIncentivizedVideoIsReady() {
    // A query has no outcome of its own, but this puts the natives in place as early as the first
    // question.
    if (IsEnabled(kJovAdProvider_AppLovin))
        RegisterNativeCallbacks(kJovAdProvider_AppLovin);
    return Ask(kJovAdProvider_AppLovin, "IncentivizedVideoIsReady");
}

void CJovAds::AppLovinIncentivizedVideoShow() {
    Start(kJovAdProvider_AppLovin, "IncentivizedVideoShow");
}

void CJovAds::SetMillennialApID(const char* placementId) {
    if (IsEnabled(kJovAdProvider_Millennial))
        hostcall::call({kMillennialAds, "SetApID", kTakesText}, {hostcall::text(placementId)});
}

void CJovAds::MillennialInterstitialCache() {
    // Millennial's interstitials collect garbage before caching and showing; its videos go
    // straight to Start.
    StartAfterCollecting(kJovAdProvider_Millennial, "InterstitialCache");
}

bool CJovAds::MillennialInterstitialIsReady() {
    return Ask(kJovAdProvider_Millennial, "InterstitialIsReady");
}

void CJovAds::MillennialInterstitialShow() {
    StartAfterCollecting(kJovAdProvider_Millennial, "InterstitialShow");
}

void CJovAds::MillennialIncentivizedVideoCache() {
    Start(kJovAdProvider_Millennial, "IncentivizedVideoCache");
}

bool CJovAds::MillennialIncentivizedVideoIsReady() {
    return Ask(kJovAdProvider_Millennial, "IncentivizedVideoIsReady");
}

void CJovAds::MillennialIncentivizedVideoShow() {
    Start(kJovAdProvider_Millennial, "IncentivizedVideoShow");
}

int CJovAds::RequestBanner(int provider, const char* /*id*/) {
    return LogMissingRequest("RequestBanner", provider);
}

int CJovAds::RequestInterstitial(int provider, const char* /*id*/) {
    return LogMissingRequest("RequestInterstitial", provider);
}

int CJovAds::RequestVideo(int provider, const char* /*id*/) {
    // Millennial gets 0 here without the log line that the other two requests write.
    return provider == kJovAdProvider_AppLovin ? LogMissingRequest("RequestVideo", provider) : 0;
}

void CJovAds::SetInterstitialDoneCallback(Callback function) {
    // The function is stored and will be called; the log line does not change that.
    msInterstitialDoneCallback = function;
    JovDebugLog("Need to implement CJovAds::SetInterstitialDoneCallback()\n");
}

void CJovAds::SetInterstitialErrorCallback(Callback function) {
    msInterstitialErrorCallback = function;
    JovDebugLog("Need to implement CJovAds::SetInterstitialErrorCallback()\n");
}

// An outcome already posted to the scheduler then finds a null callback and does nothing.
void CJovAds::ClearAdCallbacks() {
    msInterstitialDoneCallback = msInterstitialErrorCallback = nullptr;
    msVideoDoneCallback = msVideoErrorCallback = msVideoCancelledCallback = nullptr;
    msOfferWallCreditCallback = msOfferWallErrorCallback = nullptr;
    msOfferWallClosedCallback = nullptr;
}
