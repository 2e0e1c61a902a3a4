// The operations of the ad bridge that this platform does not offer. They do nothing, and no ad is ever ready.
#pragma once

// CJovAds inherits these, so callers reach them as CJovAds members beside the operations that do
// work. The arguments are ignored, no state changes and no outcome callback is called.
class CJovAdStubs {
public:
    // SetBannerInfo in CJovAds still stores a banner's region and size, but nothing here reads
    // them.
    static void SetBannerVisible(bool /*visible*/) {}
    static void StopBanner() {}
    static void StopInterstitial() {}
    static void StopVideo() {}

    // Unlike the AppLovin operations in CJovAds, these two do nothing even when AppLovin is
    // enabled.
    static void AppLovinSetDebug(bool /*on*/) {}
    static void AppLovinTrackLevelComplete(const char* /*level*/) {}

    static void InitSupersonic(const char* /*appKey*/, const char* /*userId*/) {}
    static void SupersonicSetDebug(bool /*on*/) {}
    static void SupersonicInterstitialCache() {}
    // Always false, so a caller that asks before showing falls through to its no-ad path.
    static bool SupersonicInterstitialIsReady() { return false; }
    static void SupersonicInterstitialShow() {}
    static void SupersonicInterstitialStop() {}
    static void SupersonicIncentivizedVideoCache() {}
    static bool SupersonicIncentivizedVideoIsReady() { return false; }
    // The reward is dropped: neither a done nor an error callback follows, so a caller must not
    // wait for one.
    static void SupersonicIncentivizedVideoShow(int /*reward*/) {}
    static void SupersonicOfferWallShow() {}

    static void FlurryBannerShow() {}
    static void FlurryInterstitialCache() {}
    static bool FlurryInterstitialIsReady() { return false; }
    static void FlurryInterstitialShow() {}
    static void FlurryIncentivizedVideoCache() {}
    static bool FlurryIncentivizedVideoIsReady(const char* /*space*/) { return false; }
    static void FlurryIncentivizedVideoShow(const char* /*space*/, int /*reward*/) {}
    static void FlurryEnableTestAds(bool /*on*/) {}
    static void setAppSpotAdMobPublisherID(const char* /*id*/) {}

    static void SetAmazonAppKey(const char* /*appKey*/) {}
    static void AmazonInterstitialCache() {}
    static bool AmazonInterstitialIsReady() { return false; }
    static void AmazonInterstitialShow() {}

    // RevMob and Kiip have no bit in eJovAdProvider, so CJovAds::Init has no named flag for them.
    static void InitRevMob(const char* /*appId*/) {}
    static void RevMobInterstitialCache() {}
    static bool RevMobInterstitialIsReady() { return false; }
    static void RevMobInterstitialShow() {}
    static void RevMobDebugInfo() {}
    static void RevMobSetTestWithAds(bool /*on*/) {}

    static void InitKiip(const char* /*appKey*/, const char* /*secret*/) {}
    static void KiipSaveMoment(const char* /*moment*/) {}

    // The Chartboost bit passes CJovAds::Init, but these operations do not look at it and stay
    // idle either way.
    static void InitChartboost(const char* /*appId*/, const char* /*signature*/) {}
    static void ChartboostInterstitialCache() {}
    static bool ChartboostInterstitialIsReady() { return false; }
    static void ChartboostInterstitialShow() {}
    static void ChartboostIncentivizedVideoCache() {}
    static bool ChartboostIncentivizedVideoIsReady() { return false; }
    static void ChartboostIncentivizedVideoShow(int /*reward*/) {}

    static void InitHeyZap(const char* /*publisherId*/) {}
    static void HeyZapInterstitialCache() {}
    static bool HeyZapInterstitialIsReady() { return false; }
    static void HeyZapInterstitialShow() {}
    static void HeyZapIncentivizedVideoCache() {}
    static bool HeyZapIncentivizedVideoIsReady() { return false; }
    static void HeyZapIncentivizedVideoShow() {}
};
