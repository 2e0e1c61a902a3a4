/*
 * Plays a rewarded video and pays for it. IncentivizedVideoAdStart clears the outcome flags, picks
 * the first ready provider and registers three callbacks; the one that fires sets its flag through
 * EndVideo. PayVideoReward then turns the amount set at the start into credits, within the daily
 * limit. The provider list has to be filled beforehand, and s_pShowing carries the chosen provider
 * from start to end so that the outcome is logged under its name.
 */
#include "services/RewardedVideo.h"

#include <algorithm>
#include <span>

#include "framework/bridges/JovAds.h"
#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "framework/net/JovReachability.h"
#include "services/BannerAds.h"
#include "state/AppState.h"
#include "state/Credits.h"
#include "state/PlayerState.h"

namespace {

constexpr char kFlurrySpace[] = "VIDEO_MAIN_VIEW";

struct SProvider {
    const char* name;
    bool (*isReady)();
    void (*show)();
};

// Indexed by eVideoProvider, so the rows must keep that enum's order.
constexpr SProvider kProviders[kNumVideoProviders] = {
    {.name = "AppLovin",
     .isReady = CJovAds::AppLovinIncentivizedVideoIsReady,
     .show = CJovAds::AppLovinIncentivizedVideoShow},
    {.name = "Chartboost",
     .isReady = CJovAds::ChartboostIncentivizedVideoIsReady,
     .show = [] { CJovAds::ChartboostIncentivizedVideoShow(kVideoReward); }},
    {.name = "FlurryAds",
     .isReady = [] { return CJovAds::FlurryIncentivizedVideoIsReady(kFlurrySpace); },
     .show = [] { CJovAds::FlurryIncentivizedVideoShow(kFlurrySpace, kVideoReward); }},
    {.name = "Supersonic",
     .isReady = CJovAds::SupersonicIncentivizedVideoIsReady,
     .show = [] { CJovAds::SupersonicIncentivizedVideoShow(kVideoReward); }},
};

const SProvider* s_pShowing = nullptr;

const SProvider* FindReadyProvider() {
    for (const int provider : std::span(g_nIncentivizedAdPriorities).first(g_nIncentivizedAdPriorityCount)) {
        // Providers are tried in the order they were added. The test for kVideoProvider_None comes
        // first because that value must not be used as an index.
        if (provider != kVideoProvider_None && g_bIncentivizedAdProviders[provider] && kProviders[provider].isReady())
            return &kProviders[provider];
    }
    return nullptr;
}

bool ShowVideo() {
    if (std::ranges::count(g_bIncentivizedAdProviders, true) == 0)
        return false;

    // The host's ad screen may take the process down with it.
    SavePlayer();
    BannerAdSetVisible(false);
    if (!CheckReachability())
        return false;

    // Callbacks, s_pShowing and the reward amount are all in place before show(), so an outcome
    // reported from inside that call is still handled.
    CJovAds::SetVideoDoneCallback(IncentivizedVideoAdDoneCallback);
    CJovAds::SetVideoCancelledCallback(IncentivizedVideoAdCancelledCallback);
    CJovAds::SetVideoErrorCallback(IncentivizedVideoAdErrorCallback);
    s_pShowing = FindReadyProvider();
    if (!s_pShowing)
        return false;
    g_nIncentivizedAdRewardAmount = kVideoReward;
    s_pShowing->show();
    return true;
}

void EndVideo(bool& outcome, const char* event) {
    // Needs the name before s_pShowing is cleared below; a finished AppLovin video logs
    // "IncentivizedAd_AppLovin_Shown". An error passes no event and logs nothing.
    if (event && s_pShowing)
        LogEvent(JovFormat("IncentivizedAd_%s_%s", s_pShowing->name, event).c_str());
    CJovAds::ClearAdCallbacks();
    s_pShowing = nullptr;
    outcome = true;
}

} // namespace

void DisableVideoProviders() {
    g_bIncentivizedAdProviders.fill(false);
    g_nIncentivizedAdPriorities.fill(kVideoProvider_None);
    g_nIncentivizedAdPriorityCount = 0;
}

void AddVideoProvider(eVideoProvider provider) {
    g_bIncentivizedAdProviders[provider] = true;
    if (g_nIncentivizedAdPriorityCount < kNumVideoProviders)
        g_nIncentivizedAdPriorities[g_nIncentivizedAdPriorityCount++] = provider;
}

void IncentivizedVideoAdStart() {
    g_nIncentivizedAdRewardAmount = 0;
    g_bIncentivizedAdDone = g_bIncentivizedAdCancelled = g_bIncentivizedAdError = false;
    if (!ShowVideo())
        g_bIncentivizedAdError = true;
}

void IncentivizedVideoAdStop() {
    EndVideo(g_bIncentivizedAdDone, "Stop");
}

void IncentivizedVideoAdDoneCallback() {
    EndVideo(g_bIncentivizedAdDone, "Shown");
}

void IncentivizedVideoAdCancelledCallback() {
    EndVideo(g_bIncentivizedAdCancelled, "Cancelled");
}

void IncentivizedVideoAdErrorCallback() {
    EndVideo(g_bIncentivizedAdError, nullptr);
}

std::uint64_t PayVideoReward() {
    // With 18000 coins already paid, 2000 are left, so a reward of 5000 is cut to 2000. The max
    // keeps a total above the limit from making the reward negative.
    const int leftToday = std::max(kDailyVideoCoins - g_nIncentivizedAdRewardTotal, 0);
    g_nIncentivizedAdRewardAmount = std::min(g_nIncentivizedAdRewardAmount, leftToday);
    g_nIncentivizedAdRewardTotal += g_nIncentivizedAdRewardAmount;
    g_dwLastRewardTime = GetTimeInSeconds();

    const std::uint64_t reward = g_nIncentivizedAdRewardAmount * kHundredths;
    g_nCreditsAvailable += reward;
    return reward;
}

std::optional<int> GetSecondsToNextVideo() {
    const std::uint64_t now = GetTimeInSeconds();
    // Both times are unsigned, so with the clock behind, the subtraction below would wrap to a
    // huge value.
    if (now < g_dwLastRewardTime)
        return std::nullopt;
    // 600 seconds after a reward this gives 1800 - 600 = 1200; from 1800 seconds on, the min holds
    // the result at 0.
    return static_cast<int>(kVideoInterval - std::min(now - g_dwLastRewardTime, kVideoInterval));
}
