/*
 * Consumes a bought product at the store, and credits the coins and wands of its pack to the
 * player. Both functions ignore a product that FindProduct does not know.
 */
#include "services/Purchases.h"

#include "framework/bridges/JovStore.h"
#include "framework/core/JovDevice.h"
#include "state/Globals.h"
#include "state/PurchaseLog.h"
#include "state/StorePacks.h"

void ConsumePurchase(CJovStore& store, const char* productId, int status) {
    // A product that is already owned is consumed like a new one; other states leave the store
    // alone.
    if (status != kJovPurchase_Purchased && status != kJovPurchase_AlreadyOwned)
        return;
    if (const int product = FindProduct(productId); product != kNoProduct)
        store.ConsumeProduct(productId, g_pProducts[product].consumable);
}

void CreditPurchase(const char* productId) {
    const int product = FindProduct(productId);
    if (product == kNoProduct)
        return;

    const SPackValue value = GetPackValue(product);
    // The balance is kept in hundredths of a coin, but wands are counted whole.
    g_nCreditsAvailable += value.total * kHundredths;
    g_nNumWandsOwned += value.wands;

    const char* suffix = GetProductSuffix(productId);
    LogEvent("VerifiedPurchase", suffix, JovGetCountryCode());
    LogPurchase(suffix);
    g_dwLastPurchaseDayCount = 0;
    g_bMadePurchase = true;

    // The store has forgotten the purchase by now, so only the save stands between it and a killed process.
    SavePlayer();
}
