// The calendar of holiday sales.
#pragma once

#include <array>

#include "state/OfferState.h"

struct sPresetSale {
    const char* date;  // MM/DD/YYYY
    const char* title; // null when the picture carries it
    const char* picture;
    eSaleType type;
};

inline constexpr int g_nNumPresetSales = 49;
extern const std::array<sPresetSale, g_nNumPresetSales> g_sPresetSales;

// Today's sale, or null.
const sPresetSale* GetPresetSaleInfo();
