/*
 * Counts a period of free play down by the clock, each call taking off the seconds since the one
 * before.
 */
#include "services/FreePlay.h"

#include "framework/core/JovTime.h"
#include "services/AppceleratorWrapper.h"
#include "state/OfferState.h"

void UpdateFreePlayTimer() {
    const std::uint64_t now = GetTimeInSeconds();
    if (g_dwFreePlayTimeRemaining == 0) {
        g_dwFreePlayTimeRemaining = g_pAppcelerator->m_dwFreePlayTime;
        g_dwFreePlayTimeStart = g_dwFreePlayTimeRemaining == 0 ? 0 : now;
    } else if (now < g_dwFreePlayTimeStart || now - g_dwFreePlayTimeStart > g_dwFreePlayTimeRemaining) {
        // A clock set back, or a gap longer than the time left, ends the period and withdraws the
        // grant.
        g_dwFreePlayTimeStart = g_dwFreePlayTimeRemaining = g_pAppcelerator->m_dwFreePlayTime = 0;
    } else {
        g_dwFreePlayTimeRemaining -= now - g_dwFreePlayTimeStart;
        g_dwFreePlayTimeStart = now;
    }
}
