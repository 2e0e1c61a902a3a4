// The short forms in which the models write their pays, strips and bonus awards. All of it runs at compile time.
#pragma once

#include "framework/slots/JovSlotData.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

inline constexpr int kModelReels = 5;

// `count` of a symbol from the left.
constexpr sPayEntry Pays(int pay, int count, int symbol) {
    sPayEntry entry{.type = kJovPay_Line, .pay = pay, .alternatePay = pay, .count = kModelReels};
    for (int reel = 0; reel < kModelReels; ++reel)
        entry.pattern[reel] = reel < count ? symbol : kJovAnySymbol;
    return entry;
}

// The same, but only when a wild stands in for some of them.
constexpr sPayEntry WithWild(int pay, int count, int symbol) {
    sPayEntry entry = Pays(pay, count, symbol);
    entry.type = kJovPay_LineWithWild;
    return entry;
}

constexpr sPayEntry BonusRun(int count, int symbol, int value, int freeSpinValue = 0) {
    return {.type = kJovPay_BonusRun, .value = value, .freeSpinValue = freeSpinValue, .count = count, .symbol = symbol};
}

struct SScatterPrize {
    int pay = 0;
    int spins = 0;
};

constexpr sPayEntry Scatter(int count, int symbol, SScatterPrize inPaidSpin, SScatterPrize inFreeSpin) {
    return {.type = kJovPay_Scatter,
            .pay = inPaidSpin.pay,
            .alternatePay = inFreeSpin.pay,
            .value = -inPaidSpin.spins,
            .freeSpinValue = -inFreeSpin.spins,
            .count = count,
            .symbol = symbol};
}

struct SSymbolSet {
    std::initializer_list<const char*> names;
    std::array<int, 3> wilds{};
    int bonus = 0;
    int scatter = 0;
    std::initializer_list<int> helpRows;
};

// The four feature symbols follow the named ones, and a wild stands for neither the bonus nor the scatter.
constexpr sPaytableData Paytable(const SSymbolSet& symbols, std::span<const sPayEntry> entries) {
    sPaytableData data{.symbolCount = static_cast<int>(symbols.names.size()),
                       .bonusSymbol = symbols.bonus,
                       .scatterSymbol = symbols.scatter,
                       .wildSymbols = symbols.wilds,
                       .displayCount = static_cast<int>(symbols.helpRows.size()),
                       .entryCount = static_cast<int>(entries.size())};
    for (int& feature : data.featureSymbols)
        feature = ++data.symbolCount;
    for (const int symbol : {symbols.bonus, symbols.scatter}) {
        if (symbol != 0)
            data.wildExceptions[data.wildExceptionCount++] = symbol;
    }
    std::ranges::copy(symbols.helpRows, data.displaySymbols.begin());
    std::ranges::copy(symbols.names, data.symbolNames.begin());
    std::ranges::copy(entries, data.entries.begin());
    return data;
}

// Each strip is written as one hexadecimal digit a stop: the number of its symbol.
// No window of three may show a scatter twice, or the free spins come more often than the return allows for.
constexpr SJovReelData Strips(int rtp, std::initializer_list<std::string_view> strips) {
    SJovReelData table{.rtp = rtp};
    for (const std::string_view digits : strips) {
        const int reel = table.reels++;
        for (const char digit : digits)
            table.strip[reel][table.length[reel]++] = digit <= '9' ? digit - '0' : digit - 'A' + 10;
    }
    return table;
}

// Reels and stops count from 0.
struct SStripChange {
    int reel;
    int stop;
    int symbol;
};

// The strips for another return: the same but for a few stops.
constexpr SJovReelData Retuned(SJovReelData table, int rtp, std::initializer_list<SStripChange> changes = {}) {
    table.rtp = rtp;
    for (const SStripChange& change : changes)
        table.strip[change.reel][change.stop] = change.symbol;
    return table;
}

// One level of a bonus, and the store behind its CJovMathModelInfo.
struct SBonusLevel {
    static constexpr int kMaxValues = 14;

    int chance = 0;
    std::array<int, kMaxValues> values{};
    std::array<int, kMaxValues> weights{};

    constexpr SBonusLevel Times(int factor) const {
        SBonusLevel level = *this;
        for (int& value : level.values)
            value *= factor;
        return level;
    }

    constexpr SBonusLevel WithChance(int otherChance) const { return {otherChance, values, weights}; }

    constexpr CJovMathModelInfo Info() const {
        const int count = kMaxValues - static_cast<int>(std::ranges::count(weights, 0));
        return {.chance = chance, .count = count, .weights = weights.data(), .values = values.data()};
    }
};
