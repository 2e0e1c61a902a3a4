/*
 * Counts purchases by product suffix in a fixed table.
 */
#include "state/PurchaseLog.h"

#include <algorithm>

#include "state/PlayerState.h"

int LogPurchase(const char* suffix) {
    auto entry = std::ranges::find(g_sPurchaseLogInfo, suffix, &sPurchaseLogEntry::suffix);
    if (entry == g_sPurchaseLogInfo.end()) {
        // A new product takes the first unused entry; its count starts at 0, so the answer is 1.
        entry = std::ranges::find_if(g_sPurchaseLogInfo, &std::string::empty, &sPurchaseLogEntry::suffix);
        if (entry == g_sPurchaseLogInfo.end())
            return 0;
        *entry = {.suffix = suffix};
    }
    entry->day = GetCurrentDay();
    return ++entry->count;
}
