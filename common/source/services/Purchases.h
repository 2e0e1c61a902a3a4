// Turns what the store reports into coins and wands.
#pragma once

class CJovStore;

// Asks the store to consume a product of ours that was bought or is already owned.
void ConsumePurchase(CJovStore& store, const char* productId, int status);

// Credits a consumed product, logs the purchase and saves. An id that is not ours does nothing.
void CreditPurchase(const char* productId);
