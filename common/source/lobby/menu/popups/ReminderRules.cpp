/*
 * Picks the reminder that is due by comparing the time each was last taken with the present, in
 * seconds. Taking one restarts its own clock and may set back the clocks of others, so asking has
 * side effects. The rows of the self-promotion are handed out in rounds, tracked by a mark for
 * each row and a count.
 */
#include "lobby/menu/popups/ReminderRules.h"

#include "framework/core/JovDevice.h"
#include "framework/core/JovRandom.h"
#include "framework/core/JovTime.h"
#include "services/SelfPromo.h"
#include "state/OfferState.h"
#include "state/PlayerState.h"

namespace {

constexpr std::uint64_t kShareInterval = 72 * kSecondsPerHour;
constexpr std::uint64_t kRateInterval = 24 * kSecondsPerHour;
constexpr std::uint64_t kStoreInterval = 12 * kSecondsPerHour;
constexpr std::uint64_t kSelfPromoInterval = kSecondsPerHour;
constexpr std::uint64_t kFirstTimeSaleInterval = 4 * kSecondsPerHour;
constexpr std::uint64_t kPostponement = 2 * kSecondsPerHour;
constexpr std::uint64_t kLowBalance = 1999;

// Without the time service the clock starts at 0, and a postponed time wraps; the difference is still right.
bool TakeIfDue(std::uint64_t& lastTime, std::uint64_t interval, std::uint64_t now) {
    if (now - lastTime < interval)
        return false;
    lastTime = now;
    return true;
}

void PostponeShareReminder(std::uint64_t now) {
    // Pretends that the last reminder was 72 - 2 = 70 hours ago, which leaves 2 hours to wait.
    g_dwSharePopupTime = now - (kShareInterval - kPostponement);
}

// Searches from start and wraps round the end. When all rows are marked it gives back start
// itself.
int FindRowNotOffered(int start) {
    for (int step = 0; step < kNumGameAds; ++step) {
        const int row = (start + step) % kNumGameAds;
        if (!g_bSelfPromoAdShown[row])
            return row;
    }
    return start;
}

void RestartSelfPromoRound() {
    g_nSelfPromoAdShownCount = 0;
    for (int row = 0; row < kNumGameAds; ++row) {
        // Installed apps count as offered from the outset, so a new round passes over them while
        // others remain.
        g_bSelfPromoAdShown[row] = JovIsAppInstalled(g_sGameAdInfo[row].packageId);
        g_nSelfPromoAdShownCount += g_bSelfPromoAdShown[row];
    }
    JovShuffleArray(kNumGameAds, g_nSelfPromoAdIndex.data());
}

} // namespace

eMenuPopup TakeDueReminder(std::uint64_t now) {
    // The order is the priority. If share and rate are both due, share is returned and rate keeps
    // its old time, so it stays due for the next call.
    if (TakeIfDue(g_dwSharePopupTime, kShareInterval, now))
        return kMenuPopup_Share;
    if (TakeIfDue(g_dwRatePopupTime, kRateInterval, now)) {
        PostponeShareReminder(now);
        return kMenuPopup_Rate;
    }
    // The balance is tested first, so that the store clock is not restarted for a player with 2000
    // or more.
    if (g_nCreditsAvailable <= kLowBalance && TakeIfDue(g_dwStorePopupTime, kStoreInterval, now)) {
        PostponeRateAndShareReminders(now);
        return kMenuPopup_Store;
    }
    return TakeIfDue(g_dwSelfPromoPopupTime, kSelfPromoInterval, now) ? kMenuPopup_SelfPromo : kMenuPopup_None;
}

void PostponeRateAndShareReminders(std::uint64_t now) {
    g_dwRatePopupTime = now - (kRateInterval - kPostponement);
    PostponeShareReminder(now);
}

void RearmFirstTimeSale(std::uint64_t now) {
    if (TakeIfDue(g_dwFirstTimeSaleTime, kFirstTimeSaleInterval, now))
        g_bShowFirstTimeSale = true;
}

int TakeSelfPromoRow() {
    int row = FindRowNotOffered(JovRandomInt(kNumGameAds));
    if (row == g_nOurGameAd) {
        g_bSelfPromoAdShown[row] = true;
        row = (row + 1) % kNumGameAds;
    }
    g_bSelfPromoAdShown[row] = true;
    if (++g_nSelfPromoAdShownCount >= kNumGameAds)
        RestartSelfPromoRound();
    return row;
}
