/*
 * Hands advertising ids on to the CJovAds bridge, keeping no copy here.
 */
#include "services/BannerAds.h"

#include "framework/bridges/JovAds.h"

void SetMillennialApId(const char* id) {
    CJovAds::SetMillennialApID(id);
}

void SetFlurryAppCircleAdMobID(const char* id) {
    CJovAds::setAppSpotAdMobPublisherID(id);
}
