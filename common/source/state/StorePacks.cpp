/*
 * Works out what each store product gives and words it for the store. FindProduct turns an id into
 * a row number, GetPackValue picks the table for that row and Enrich applies the multiplier and
 * percentage. Sale terms affect the coin packs only.
 */
#include "state/StorePacks.h"

#include <cstring>

#include "framework/bridges/JovStore.h"
#include "framework/core/JovString.h"

namespace {

// The list prices are US cents. The screens show the store's own price instead.
constexpr sJovProductInfo kProducts[kNumProducts] = {
    {"com.quorvanegame.zendara.acoin1", true, 199},    {"com.quorvanegame.zendara.acoin2", true, 499},
    {"com.quorvanegame.zendara.acoin3", true, 999},    {"com.quorvanegame.zendara.acoin4", true, 1999},
    {"com.quorvanegame.zendara.acoin5", true, 2999},   {"com.quorvanegame.zendara.acoin6", true, 4999},
    {"com.quorvanegame.zendara.acoin7", true, 9999},   {"com.quorvanegame.zendara.spsale1", true, 999},
    {"com.quorvanegame.zendara.spsale2", true, 2999},  {"com.quorvanegame.zendara.spsale3", true, 6999},
    {"com.quorvanegame.zendara.spsale4", true, 8999},  {"com.quorvanegame.zendara.abooster1", true, 199},
    {"com.quorvanegame.zendara.abooster2", true, 499}, {"com.quorvanegame.zendara.abooster3", true, 1499},
};

SPackValue Enrich(const sStoreItem& pack, int multiplier, int percentage) {
    // The percentage applies to the multiplied base: the 50,000 pack in a double sale gives
    // 100,000 + 25% = 125,000 coins and 2 wands.
    const std::uint64_t base = pack.coins * multiplier;
    return {.base = base,
            .percentage = percentage,
            .total = base + base * percentage / 100,
            .wands = pack.wands * multiplier};
}

} // namespace

const sJovProductInfo* const g_pProducts = kProducts;

int FindProduct(const char* productId) {
    for (int product = 0; product < kNumProducts; ++product) {
        if (productId && std::strcmp(productId, kProducts[product].id) == 0)
            return product;
    }
    return kNoProduct;
}

const char* GetProductSuffix(const char* productId) {
    // The result points into the id, so it lives no longer than the id does.
    const char* dot = std::strrchr(productId, '.');
    return dot ? dot + 1 : productId;
}

SSaleTerms GetSaleTerms(eSaleType saleType, bool timedSale) {
    // The values of kSale_Double and kSale_Triple are 2 and 3 and serve as the multiplier, so they
    // must not be renumbered. A timed sale adds the higher percentages to either.
    return {.multiplier = saleType == kSale_Double || saleType == kSale_Triple ? saleType : 1,
            .salePercentages = saleType == kSale_Percentage || timedSale};
}

SPackValue GetPackValue(int product, SSaleTerms terms) {
    // The rows are tested from the last group down. The caller must rule out kNoProduct first, as
    // -1 would index the coin packs.
    if (product >= kFirstWandPack)
        return Enrich(s_BoosterStoreItems[product - kFirstWandPack], 1, 0);
    if (const int pack = product - kFirstSpecialSalePack; pack >= 0)
        return Enrich(s_FirstTimeSaleStoreItems[pack], s_nFirstTimeSaleMultiplier,
                      s_nFirstTimeSaleBaseCoinPercentages[pack]);
    const auto& percentages = terms.salePercentages ? s_nSaleCoinPercentages : s_nBaseCoinPercentages;
    return Enrich(s_CoinStoreItems[product], terms.multiplier, percentages[product]);
}

std::string DescribePack(const SPackValue& value) {
    std::string wands = JovFormat("%d WAND%s", value.wands, value.wands >= 2 ? "S" : "");
    // Only the wand packs have no coins, and their text is just "30 WANDS".
    if (value.base == 0)
        return wands;
    std::string text = JovStrFormatValueWithCommas(value.base, false);
    if (value.percentage > 0)
        text += JovFormat(" +%d%% = %s", value.percentage, JovStrFormatValueWithCommas(value.total, false).c_str());
    return value.wands > 0 ? text + " + " + wands : text;
}
