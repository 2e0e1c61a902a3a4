/*
 * Draws keno numbers without repeats and finds what a ticket wins. ScoreKenoDraw counts the hits,
 * FindKenoPayRow turns picks and hits into an index into the pay table, and Pay turns that index
 * into a multiple of the total bet. The rows for a number of picks are found by bisection, so the
 * table must stay sorted by picks.
 */
#include "keno/KenoRules.h"

#include "framework/core/JovRandom.h"

#include <algorithm>

// clang-format off
constexpr std::array<sKenoPayInfo, 40> g_sKenoPaytable = {{
    {1, 1, 2},
    {2, 1, 1},  {2, 2, 3},
    {3, 2, 2},  {3, 3, 27},
    {4, 2, 1},  {4, 3, 6},  {4, 4, 50},
    {5, 2, 1},  {5, 3, 2},  {5, 4, 10}, {5, 5, 100},
    {6, 3, 2},  {6, 4, 7},  {6, 5, 31}, {6, 6, 150},
    {7, 3, 1},  {7, 4, 4},  {7, 5, 14}, {7, 6, 60},  {7, 7, 200},
    {8, 3, 1},  {8, 4, 2},  {8, 5, 6},  {8, 6, 21},  {8, 7, 100},  {8, 8, 500},
    {9, 4, 2},  {9, 5, 4},  {9, 6, 16}, {9, 7, 90},  {9, 8, 200},  {9, 9, 1000},
    {10, 4, 1}, {10, 5, 4}, {10, 6, 8}, {10, 7, 25}, {10, 8, 125}, {10, 9, 500}, {10, 10, 1000},
}};
// clang-format on

namespace {

// Adds a spot that is not yet among them, and answers its index.
int TakeFreeSpot(KenoSpots& taken) {
    int spot;
    // Draws again until it meets a free spot, so at least one must be left or the loop has no end.
    do
        spot = JovRandomInt(kNumSpots);
    while (taken[spot]);
    taken.set(spot);
    return spot;
}

} // namespace

int SKenoResult::Pay() const {
    // Four picks with three hits pay 6, or 6 * 4 = 24 when the last ball is among the hits.
    return payRow == kNoPayRow ? 0 : g_sKenoPaytable[payRow].pay * (lastBallWins ? kLastBallMultiplier : 1);
}

std::span<const sKenoPayInfo> GetKenoPays(int picks) {
    // Picks without a row, such as 0 or 11, give an empty span.
    return {std::ranges::lower_bound(g_sKenoPaytable, picks, {}, &sKenoPayInfo::picks),
            std::ranges::upper_bound(g_sKenoPaytable, picks, {}, &sKenoPayInfo::picks)};
}

int FindKenoPayRow(int picks, int hits) {
    for (const sKenoPayInfo& row : GetKenoPays(picks))
        if (row.hits == hits)
            return static_cast<int>(&row - g_sKenoPaytable.data());
    return kNoPayRow;
}

KenoSpots DrawKenoPicks(int count) {
    KenoSpots picked;
    // Capped at 80, since there is no eighty-first spot to find.
    for (int pick = 0; pick < std::min(count, kNumSpots); ++pick)
        TakeFreeSpot(picked);
    return picked;
}

KenoDraw DrawKenoBalls() {
    KenoSpots drawn;
    KenoDraw draw;
    for (int& number : draw)
        number = TakeFreeSpot(drawn) + 1;
    return draw;
}

SKenoResult ScoreKenoDraw(const KenoSpots& picked, const KenoDraw& draw) {
    const auto isHit = [&](int number) { return picked[number - 1]; };
    const int row =
        FindKenoPayRow(static_cast<int>(picked.count()), static_cast<int>(std::ranges::count_if(draw, isHit)));
    // A hit on the last ball counts only when the draw pays by itself.
    return {.payRow = row, .lastBallWins = row != kNoPayRow && isHit(draw.back())};
}
