/*
 * Keeps the daily state in globals: the run of consecutive days with its coin bonus, the timed
 * sale, the free coins and the wait for the wheel. A day is compared with the one stored last, so
 * handling the same day twice changes nothing.
 */
#include "lobby/DailyRules.h"

#include "state/OfferState.h"
#include "state/PlayerState.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint64_t kBonusPerConsecutiveDay = 10000;

} // namespace

bool CountConsecutiveDay(std::uint64_t day, bool mayReward) {
    if (day <= g_dwLastConsecutiveDay)
        return false;
    // The new day is stored even when it earns nothing. With 100 stored, day 101 can be rewarded,
    // while day 102 sets the run back to 0.
    const bool rewarded = std::exchange(g_dwLastConsecutiveDay, day) + 1 == day && mayReward;
    g_nNumConsecutiveDays = rewarded ? std::min(g_nNumConsecutiveDays + 1, kMaxConsecutiveDays) : 0;
    // Replaces the bonus rather than adding to it: 10000 on the first rewarded day, 50000 from the
    // fifth on.
    if (rewarded)
        g_nLoyaltyCoinBonus = g_nNumConsecutiveDays * kBonusPerConsecutiveDay;
    return rewarded;
}

void StartDay(std::uint64_t day, std::uint64_t now) {
    if (std::exchange(g_dwTimedSaleDay, day) != day) {
        g_dwTimedSaleTimer = now;
        g_dwStoreSalePopupTime = 0;
        g_bTimedSale = true;
    }
    if (std::exchange(g_dwCurrentDay, day) != day) {
        ++g_dwLastPurchaseDayCount;
        ++g_dwNewUserDayCount;
    }
    ResetFreeCoins(day);
}

void ResetFreeCoins(std::uint64_t day) {
    if (day <= g_dwFreeCoinDay)
        return;
    g_dwFreeCoinDay = day;
    g_nFreeCoinCount = 0;
    g_nIncentivizedAdRewardTotal = 0;
}

int GetSecondsToDailySpin(std::uint64_t now) {
    // The subtraction below is unsigned and would wrap if the last spin lay in the future.
    if (now < g_dwLastDailySpinTime)
        g_dwLastDailySpinTime = now - kFreeSpinInterval;
    return static_cast<int>(kFreeSpinInterval - std::min(now - g_dwLastDailySpinTime, kFreeSpinInterval));
}
