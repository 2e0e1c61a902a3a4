/*
 * Chooses where the rows of a pay table go and works out what each row lists. The layout is looked
 * up by model code in a fixed table, while the rows come from the model's own pay entries,
 * gathered by symbol. The two are separate calls, and neither checks that there are as many slots
 * as rows.
 */
#include "game/help/PayTableLayout.h"

#include <algorithm>

namespace {

// clang-format off
constexpr SPaySlot kSixSlots[] = {
    {102, 200, 316, 440}, {102, 704, 820, 944},
    {312, 200, 316, 440}, {312, 704, 820, 944},
    {522, 200, 316, 440}, {522, 704, 820, 944},
};
constexpr SPaySlot kNineSlots[] = {
    {102, 84, 200, 324}, {102, 426, 542, 666}, {102, 768, 884, 1008},
    {312, 84, 200, 324}, {312, 426, 542, 666}, {312, 768, 884, 1008},
    {522, 84, 200, 324}, {522, 426, 542, 666}, {522, 768, 884, 1008},
};
// The last line holds four narrower slots, so its columns stand closer together than in the two
// lines above.
constexpr SPaySlot kTenSlots[] = {
    {102, 84, 200, 324}, {102, 426, 542, 666}, {102, 768, 884, 1008},
    {312, 84, 200, 324}, {312, 426, 542, 666}, {312, 768, 884, 1008},
    {522, 80, 184, 248}, {522, 336, 440, 504}, {522, 592, 696, 760}, {522, 848, 952, 1016},
};
constexpr SPaySlot kElevenSlots[] = {
    {78, 89, 200, 324},   {78, 432, 543, 667},  {78, 775, 886, 1010},
    {235, 89, 200, 324},  {235, 432, 543, 667}, {235, 775, 886, 1010},
    {392, 89, 200, 324},  {392, 432, 543, 667}, {392, 775, 886, 1010},
    {549, 192, 312, 452}, {549, 704, 824, 964},
};
constexpr SPaySlot kTwelveSlots[] = {
    {78, 89, 200, 324},  {78, 432, 543, 667},  {78, 775, 886, 1010},
    {235, 89, 200, 324}, {235, 432, 543, 667}, {235, 775, 886, 1010},
    {392, 89, 200, 324}, {392, 432, 543, 667}, {392, 775, 886, 1010},
    {549, 89, 200, 324}, {549, 432, 543, 667}, {549, 775, 886, 1010},
};
constexpr SPaySlot kThirteenSlots[] = {
    {78, 89, 200, 324},  {78, 432, 543, 667},  {78, 775, 886, 1010},
    {235, 89, 200, 324}, {235, 432, 543, 667}, {235, 775, 886, 1010},
    {392, 89, 200, 324}, {392, 432, 543, 667}, {392, 775, 886, 1010},
    {549, 89, 200, 248}, {549, 345, 456, 504}, {549, 601, 712, 760}, {549, 857, 968, 1016},
};
// clang-format on

constexpr struct {
    std::string_view modelCode;
    SPayTableLayout layout;
} kLayouts[] = {
    {"PW", {0.78f, kNineSlots}},   {"WV", {0.78f, kNineSlots}},     {"PTC", {0.78f, kNineSlots}},
    {"OV", {0.78f, kNineSlots}},   {"HB", {0.78f, kNineSlots}},     {"ZR", {0.78f, kNineSlots}},
    {"XU", {1.0f, kSixSlots}},     {"FZ", {0.74f, kTenSlots}},      {"ZJ", {0.74f, kTenSlots}},
    {"XK", {0.74f, kElevenSlots}}, {"RQ", {0.74f, kThirteenSlots}},
};

// Counts how many entries from the first one on are the same: a pattern that begins 7, 7, 7, 0
// gives 3. The first entry equals itself, so the result is at least 1.
int LeadingRun(const JovPerReel& pattern) {
    const auto end = std::ranges::find_if(pattern, [&](int symbol) { return symbol != pattern.front(); });
    return static_cast<int>(end - pattern.begin());
}

} // namespace

SPayTableLayout GetPayTableLayout(std::string_view modelCode) {
    for (const auto& entry : kLayouts)
        if (entry.modelCode == modelCode)
            return entry.layout;
    // A model code that is not in the table gets twelve slots. The spans point at constants, so a
    // layout stays valid after the return.
    return {0.74f, kTwelveSlots};
}

std::vector<SPayRow> GetPayRows(const sPaytableData& paytable) {
    std::vector<SPayRow> rows;
    // Rows are made before any pay is known, which fixes their order to that of displaySymbols.
    for (int symbol : std::span(paytable.displaySymbols).first(paytable.displayCount))
        rows.push_back({.symbol = symbol});

    for (const sPayEntry& entry : paytable.Entries()) {
        // A pattern belongs to the row of its first symbol; one whose symbol is not displayed
        // finds no row and is skipped.
        const auto row = std::ranges::find(rows, entry.pattern.front(), &SPayRow::symbol);
        // Three of a kind goes to pays[2]. A later entry for the same symbol and run replaces the
        // earlier one.
        if (entry.type == kJovPay_Line && row != rows.end())
            row->pays[LeadingRun(entry.pattern) - 1] = entry.pay;
    }
    // Drops the symbols that got no line pay, such as one that has only entries of other types.
    std::erase_if(rows, [](const SPayRow& row) { return row.pays == JovPerReel{}; });
    return rows;
}
