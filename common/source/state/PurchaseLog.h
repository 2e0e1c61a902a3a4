// How often the player has bought each product.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct sPurchaseLogEntry {
    std::string suffix; // of the product's id; empty in an unused entry
    int count = 0;
    std::uint64_t day = 0; // of the last purchase
};

inline constexpr int kMaxPurchaseLogEntries = 32;
inline std::array<sPurchaseLogEntry, kMaxPurchaseLogEntries> g_sPurchaseLogInfo;

// Answers how often the product has now been bought; 0 when the log has no room for it.
int LogPurchase(const char* suffix);
