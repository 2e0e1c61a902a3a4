// Chooses a provider for a rewarded video and turns its outcome into the three flags that the waiting screen polls.
#pragma once

#include "state/OfferState.h"

inline constexpr int kVideoReward = 5000; // whole coins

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
