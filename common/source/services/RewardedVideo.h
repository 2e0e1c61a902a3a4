// Chooses a provider for a rewarded video and turns its outcome into the three flags that the waiting screen polls.
#pragma once

#include <optional>

#include "state/OfferState.h"

inline constexpr int kVideoReward = 5000; // whole coins
inline constexpr int kDailyVideoCoins = 20000;
inline constexpr std::uint64_t kVideoInterval = 1800; // seconds between rewards, outside the games

// Switches every provider off and empties the order in which they are tried.
void DisableVideoProviders();

// Switches a provider on and, while there is room, tries it after the others.
void AddVideoProvider(eVideoProvider provider);

// Exactly one of g_bIncentivizedAdDone, g_bIncentivizedAdCancelled and g_bIncentivizedAdError follows.
void IncentivizedVideoAdStart();
void IncentivizedVideoAdStop();

void IncentivizedVideoAdDoneCallback();
void IncentivizedVideoAdCancelledCallback();
void IncentivizedVideoAdErrorCallback();

// Credits the reward, cut to what is left of the day's, and answers it in hundredths.
std::uint64_t PayVideoReward();

// 0 when the next reward is due; nothing while the clock is behind the last one.
std::optional<int> GetSecondsToNextVideo();
