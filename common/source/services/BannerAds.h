// Banner advertisements, which this platform does not show.
#pragma once

#include "platform/engine/Geometry.h"

// The status file sets these.
inline bool g_bAppLovinBanners = false;
inline bool g_bFlurryBanners = false;

inline void BannerAdStart(int /*size*/, const engine::Rect& /*place*/, float /*scale*/) {}
inline void BannerAdStop() {}
inline void BannerAdSetVisible(bool /*visible*/) {}

void SetMillennialApId(const char* id);
void SetFlurryAppCircleAdMobID(const char* id);
