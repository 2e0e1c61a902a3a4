// The maker's apps, which advertise one another.
#pragma once

#include <array>

struct sGameAdInfo {
    const char* code;
    const char* title;
    const char* packageId;
};

inline constexpr int kNumGameAds = 28;
inline constexpr int g_nOurGameAd = 0;
extern const std::array<sGameAdInfo, kNumGameAds> g_sGameAdInfo;

// Which rows the lobby has offered in this run.
inline std::array<bool, kNumGameAds> g_bSelfPromoAdShown{};
inline int g_nSelfPromoAdShownCount = 0;
inline std::array<int, kNumGameAds> g_nSelfPromoAdIndex{};

// Opens the store page of a row's app; by default our own.
void OpenStorePage(int row = g_nOurGameAd);

// Opens the page and reports the redirect. A number that is no row does nothing.
void LaunchSelfPromoAd(int row);
