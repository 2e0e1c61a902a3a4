// The bonuses, sales, reminders and rewarded videos that the player is offered, and when each last was.
#pragma once

#include <array>
#include <cstdint>

// The lobby's timed coin bonus.
inline std::uint64_t g_nBonusCredits = 0;
inline std::uint64_t g_dwBonusCreditTime = 0;
inline std::uint64_t g_nMaxBonusCredits = 25000;

inline std::uint64_t g_nDailyBonusCredits = 2500; // for each of our other apps that is installed
inline std::uint64_t g_dwDailyBonusDay = 0;
inline std::uint64_t g_nLoyaltyCoinBonus = 0;
inline int g_nLoyaltyCoinBonusVersion = 0;
inline bool g_bFiveDayLoyaltyBonus = false;

inline std::uint64_t g_dwLastDailySpinTime = 14400;
inline bool g_bWheelSpinBought = false;

inline std::uint64_t g_dwFreePlayTimeStart = 0;
inline std::uint64_t g_dwFreePlayTimeRemaining = 0;

enum eSpecialXPBonusType : int { kSpecialXP_None = 0, kSpecialXP_Double = 1, kSpecialXP_Triple = 2 };

inline eSpecialXPBonusType g_eSpecialXPBonusType = kSpecialXP_None;
inline int g_nSpecialXPMult = 1;
inline std::uint64_t g_dwSpecialXPBonusTime = 0;

enum eSaleType : int { kSale_None = 0, kSale_Percentage = 1, kSale_Double = 2, kSale_Triple = 3 };

inline eSaleType g_eSaleType = kSale_None;
inline bool g_bTimedSale = false;
inline std::uint64_t g_dwTimedSaleDuration = 14400;
inline std::uint64_t g_dwTimedSaleTimer = 0;
inline std::uint64_t g_dwTimedSaleDay = 0;
inline bool g_bShowFirstTimeSale = true;
inline std::uint64_t g_dwFirstTimeSaleTime = 0;
inline std::uint64_t g_dwShowLastChanceSaleTimer = 0;
inline bool g_bMadePurchase = false;
inline constexpr std::uint64_t kDaysWithoutPurchase = 15; // the least for a player who has never bought anything
inline std::uint64_t g_dwLastPurchaseDayCount = kDaysWithoutPurchase;

inline std::uint64_t g_dwRatePopupTime = 0;
inline std::uint64_t g_dwSharePopupTime = 0;
inline std::uint64_t g_dwStorePopupTime = 0;
inline std::uint64_t g_dwStoreSalePopupTime = 0;
inline std::uint64_t g_dwSelfPromoPopupTime = 0;

enum eVideoProvider : int {
    kVideoProvider_None = -1,
    kVideoProvider_AppLovin = 0,
    kVideoProvider_Chartboost = 1,
    kVideoProvider_Flurry = 2,
    kVideoProvider_Supersonic = 3,
};

inline constexpr int kNumVideoProviders = 4;
inline bool g_bRewardVideosEnabled = true;
inline std::array<bool, kNumVideoProviders> g_bIncentivizedAdProviders{};
inline std::array<int, kNumVideoProviders> g_nIncentivizedAdPriorities{}; // providers, in the order they are tried
inline int g_nIncentivizedAdPriorityCount = 0;

// How the video that was last started has ended.
inline bool g_bIncentivizedAdDone = true;
inline bool g_bIncentivizedAdCancelled = false;
inline bool g_bIncentivizedAdError = false;

inline int g_nIncentivizedAdRewardAmount = 0; // whole coins
inline int g_nIncentivizedAdRewardTotal = 0;  // whole coins paid today
inline std::uint64_t g_dwLastRewardTime = 0;
inline std::uint64_t g_dwFreeCoinDay = 0;
inline int g_nFreeCoinCount = 0;
inline int g_nOfferwallRewardEarned = 0;
inline std::int64_t g_nOfferwallRewardTotal = 0;
