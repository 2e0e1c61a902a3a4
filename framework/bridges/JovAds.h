// Interstitials and rewarded videos from the host's ad providers. The host may report an outcome on any thread; the
// callbacks run on the main loop, at the start of the next frame.
#pragma once

#include "framework/bridges/JovAdStubs.h"
#include "platform/engine/Geometry.h"

// Each value is its own bit, so that providers can be combined for Init. The other functions that
// take a provider compare it as a single value.
enum eJovAdProvider {
    kJovAdProvider_Amazon = 1,
    kJovAdProvider_AppLovin = 2,
    kJovAdProvider_Flurry = 4,
    kJovAdProvider_Millennial = 8,
    kJovAdProvider_Supersonic = 64,
    kJovAdProvider_Chartboost = 256,
    kJovAdProvider_HeyZap = 512,
};

// Everything is static, so there is one set of flags and callbacks for the whole app. A setter
// replaces the callback that was there; null switches it off.
class CJovAds : public CJovAdStubs {
public:
    using Callback = void (*)();
    using NumberCallback = void (*)(int);

    // Enables the eJovAdProvider bits that this platform has. The operations of other providers do nothing.
    static void Init(int providers);
    // Points the host class's natives at the Call functions below. The operations that need it do
    // this themselves; 0 or a repeat of the last provider returns at once.
    static void RegisterNativeCallbacks(int provider);
    // Stores the values for later readers and asks nothing of the host.
    static void SetBannerInfo(engine::Rect region, engine::Size size, float refreshRate);

    static void AppLovinInterstitialCache();
    // True as soon as AppLovin is enabled, so it does not promise that an ad is loaded.
    static bool AppLovinInterstitialIsReady();
    static void AppLovinInterstitialShow();
    // Does not reach the host; it just logs when AppLovin is enabled.
    static void AppLovinInterstitialStop();
    static void AppLovinIncentivizedVideoCache();
    // Asks the host, unlike the interstitial query, and is false when the host gives no answer.
    static bool AppLovinIncentivizedVideoIsReady();
    static void AppLovinIncentivizedVideoShow();

    // Needs Init with the Millennial bit before it; otherwise the id is dropped, not kept for
    // later.
    static void SetMillennialApID(const char* placementId);
    static void MillennialInterstitialCache();
    static bool MillennialInterstitialIsReady();
    static void MillennialInterstitialShow();
    static void MillennialIncentivizedVideoCache();
    static bool MillennialIncentivizedVideoIsReady();
    static void MillennialIncentivizedVideoShow();

    // Not offered by this platform; they answer 0.
    static int RequestBanner(int provider, const char* id);
    static int RequestInterstitial(int provider, const char* id);
    static int RequestVideo(int provider, const char* id);

    static void SetInterstitialDoneCallback(Callback function);
    static void SetInterstitialErrorCallback(Callback function);
    static void SetVideoDoneCallback(Callback function) { msVideoDoneCallback = function; }
    static void SetVideoErrorCallback(Callback function) { msVideoErrorCallback = function; }
    static void SetVideoCancelledCallback(Callback function) { msVideoCancelledCallback = function; }
    static void SetOfferWallCreditCallback(NumberCallback function) { msOfferWallCreditCallback = function; }
    static void SetOfferWallErrorCallback(NumberCallback function) { msOfferWallErrorCallback = function; }
    static void SetOfferWallClosedCallback(Callback function) { msOfferWallClosedCallback = function; }
    // The reward callbacks survive ClearAdCallbacks, so their owner must reset them with null
    // before the function they point at stops being valid.
    static void SetRewardAcceptedCallback(NumberCallback function) { msRewardAcceptedCallback = function; }
    static void SetRewardCancelledCallback(Callback function) { msRewardCancelledCallback = function; }
    static void SetRewardErrorCallback(NumberCallback function) { msRewardErrorCallback = function; }
    // All but the three reward callbacks.
    static void ClearAdCallbacks();

    // These run the stored callback at once on the calling thread. The host's natives do not call
    // them directly but post them to the main loop.
    static void CallInterstitialDoneCallback() { Call(msInterstitialDoneCallback); }
    static void CallInterstitialErrorCallback() { Call(msInterstitialErrorCallback); }
    static void CallVideoDoneCallback() { Call(msVideoDoneCallback); }
    static void CallVideoErrorCallback() { Call(msVideoErrorCallback); }
    static void CallVideoCancelledCallback() { Call(msVideoCancelledCallback); }
    static void CallOfferWallCreditCallback(int number) { Call(msOfferWallCreditCallback, number); }
    static void CallOfferWallErrorCallback(int number) { Call(msOfferWallErrorCallback, number); }
    static void CallOfferWallClosedCallback() { Call(msOfferWallClosedCallback); }
    // Neither native table in the source file lists the three reward calls, so a host outcome does
    // not arrive here through those tables.
    static void CallRewardAcceptedCallback(int number) { Call(msRewardAcceptedCallback, number); }
    static void CallRewardCancelledCallback() { Call(msRewardCancelledCallback); }
    static void CallRewardErrorCallback(int number) { Call(msRewardErrorCallback, number); }

    // Zero until Init, which keeps the provider operations idle before it.
    static inline int s_nInitFlags = 0;
    // The provider whose natives were registered last, not a set of bits; 0 means none yet.
    static inline int s_nOldAdProviderRegistered = 0;
    static inline engine::Rect s_sBannerRegion;
    static inline engine::Size s_sBannerSize;
    static inline float s_fBannerRefreshRate = 60;

private:
    // The callback's parameters and the values passed must deduce to the same types, so a
    // NumberCallback needs exactly an int. A callback that was not set is skipped.
    template <class... Arguments>
    static void Call(void (*callback)(Arguments...), Arguments... arguments) {
        if (callback)
            callback(arguments...);
    }

    // Plain function pointers with no user data: a callback has to find its own state.
    static inline Callback msInterstitialDoneCallback = nullptr;
    static inline Callback msInterstitialErrorCallback = nullptr;
    static inline Callback msVideoDoneCallback = nullptr;
    static inline Callback msVideoErrorCallback = nullptr;
    static inline Callback msVideoCancelledCallback = nullptr;
    static inline NumberCallback msOfferWallCreditCallback = nullptr;
    static inline NumberCallback msOfferWallErrorCallback = nullptr;
    static inline Callback msOfferWallClosedCallback = nullptr;
    static inline NumberCallback msRewardAcceptedCallback = nullptr;
    static inline Callback msRewardCancelledCallback = nullptr;
    static inline NumberCallback msRewardErrorCallback = nullptr;
};
