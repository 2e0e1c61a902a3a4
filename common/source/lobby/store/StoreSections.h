// The store's three lists of packs, and how each is laid out.
#pragma once

#include "framework/widgets/JovPlace.h"
#include "state/StorePacks.h"

// Sets out the store's coin, wand and special-sale lists as compile-time data, so one piece of
// layout code can serve all three. A section names its range of products, its art and the place of
// its first row. Text places are given for that first row, and rowPitch is the step down to the
// next one.
enum class eSaleMark { None, DuringSale, Always };

struct SStoreText {
    const char* font;
    SPlace place; // in the first row
};

struct SStoreSection {
    int firstProduct;
    int rows;
    int preselectedRow;
    const char* rowArt; // followed by the row's number
    int rowPictures;    // later rows repeat the last one
    int titleY;
    int left;
    int top;
    int rowPitch;
    SStoreText contents;
    SStoreText price;
    eSaleMark saleMark;
};

// The text is anchored by its middle at y 160, which is 40 below the row's top at 120 and so half
// of the 80 pitch. The second row has its top at 200 and its text at 240.
inline constexpr SStoreSection kCoinsSection{
    .firstProduct = kFirstCoinPack,
    .rows = kNumCoinPacks,
    .preselectedRow = 3,
    .rowArt = "store/ui_store_coin",
    .rowPictures = 6,
    .titleY = 100,
    .left = 60,
    .top = 120,
    .rowPitch = 80,
    .contents = {"hatten_white_36.fnt", {244, 160, kMiddleLeft}},
    .price = {"hatten_white_42.fnt", {780, 160, kMiddleLeft}},
    .saleMark = eSaleMark::DuringSale,
};

inline constexpr SStoreSection kWandsSection{
    .firstProduct = kFirstWandPack,
    .rows = kNumWandPacks,
    .preselectedRow = 1,
    .rowArt = "store/ui_store_booster",
    .rowPictures = 3,
    .titleY = 120,
    .left = 120,
    .top = 224,
    .rowPitch = 96,
    .contents = {"hatten_white_48.fnt", {304, 240, kTopLeft}},
    .price = {"hatten_white_48.fnt", {720, 240, kTopLeft}},
    .saleMark = eSaleMark::None,
};

// Uses the coin art with its own products. Both texts hang from their tops, so the 40 font starts
// 4 lower than the 48 one to keep their middles level.
inline constexpr SStoreSection kSpecialSaleSection{
    .firstProduct = kFirstSpecialSalePack,
    .rows = kNumSpecialSalePacks,
    .preselectedRow = 1,
    .rowArt = "store/ui_store_coin",
    .rowPictures = 6,
    .titleY = 120,
    .left = 60,
    .top = 224,
    .rowPitch = 96,
    .contents = {"hatten_white_40.fnt", {244, 244, kTopLeft}},
    .price = {"hatten_white_48.fnt", {780, 240, kTopLeft}},
    .saleMark = eSaleMark::Always,
};
