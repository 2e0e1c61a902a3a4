// How Hobrevant's award is spread over its orbs. A second level is found among the upper orbs, which unlock when all
// the lower ones have been picked. The last pick always finds the collect marker.
#pragma once

#include "machines/bonus/BonusPlans.h"

constexpr int kOrbs = 32;
constexpr int kOrbsPerLevel = kOrbs / 2;

// `second` is 0 when that level was not awarded.
SPickPlan PlanOrbs(int first, int second);
