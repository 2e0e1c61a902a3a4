// What the store sells and what each pack is worth. The store's rows and the crediting of a purchase share one rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/OfferState.h"

struct sJovProductInfo;

// The rows of g_pProducts: the coin packs, the special-sale packs, the wand packs.
inline constexpr int kNumCoinPacks = 7;
inline constexpr int kNumSpecialSalePacks = 4;
inline constexpr int kNumWandPacks = 3;
inline constexpr int kFirstCoinPack = 0;
inline constexpr int kFirstSpecialSalePack = kFirstCoinPack + kNumCoinPacks;
inline constexpr int kFirstWandPack = kFirstSpecialSalePack + kNumSpecialSalePacks;
inline constexpr int kNumProducts = kFirstWandPack + kNumWandPacks;
inline constexpr int kNoProduct = -1;

// kNumProducts rows.
extern const sJovProductInfo* const g_pProducts;

int FindProduct(const char* productId);

// What follows the id's last '.'; the whole id when it has none.
const char* GetProductSuffix(const char* productId);

struct sStoreItem {
    std::uint64_t coins; // whole coins
    int wands;
};

inline constexpr std::array<sStoreItem, kNumCoinPacks> s_CoinStoreItems = {
    {{20000, 0}, {50000, 1}, {100000, 2}, {200000, 4}, {300000, 7}, {500000, 10}, {1000000, 20}}};
inline constexpr std::array<int, kNumCoinPacks> s_nBaseCoinPercentages = {0, 25, 40, 80, 100, 140, 240};
inline constexpr std::array<int, kNumCoinPacks> s_nSaleCoinPercentages = {50, 75, 90, 130, 150, 190, 290};

inline constexpr std::array<sStoreItem, kNumSpecialSalePacks> s_FirstTimeSaleStoreItems = {
    {{100000, 2}, {300000, 7}, {700000, 14}, {900000, 18}}};
inline constexpr std::array<int, kNumSpecialSalePacks> s_nFirstTimeSaleBaseCoinPercentages = {40, 100, 180, 220};
inline constexpr int s_nFirstTimeSaleMultiplier = 3;

inline constexpr std::array<sStoreItem, kNumWandPacks> s_BoosterStoreItems = {{{0, 10}, {0, 30}, {0, 90}}};

// What a sale does to the coin packs.
struct SSaleTerms {
    int multiplier = 1;
    bool salePercentages = false;
};

SSaleTerms GetSaleTerms(eSaleType saleType = g_eSaleType, bool timedSale = g_bTimedSale);

// In whole coins: the base, plus the percentage of it, makes the total.
struct SPackValue {
    std::uint64_t base = 0;
    int percentage = 0;
    std::uint64_t total = 0;
    int wands = 0;
};

SPackValue GetPackValue(int product, SSaleTerms terms = GetSaleTerms());

// The text of a store row, such as "50,000 +25% = 62,500 + 1 WAND".
std::string DescribePack(const SPackValue& value);
