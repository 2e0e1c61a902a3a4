// The developer's report on what one pay line hits and pays over every combination of stops.
#include "framework/core/JovDebug.h"
#include "framework/slots/JovMathModel.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr const char* kReportFile = "step_test.txt";

struct STally {
    long long hits = 0;
    long long payout = 0;
};

// Calls `visit(symbols, ways)` for every line that the strips can show, with the number of stops that show it.
template <typename Visit>
void ForEachLine(const SJovReelData& strips, Visit& visit, JovPerReel& symbols, int reel = 0, long long ways = 1) {
    if (reel == strips.reels) {
        visit(symbols, ways);
        return;
    }
    const auto strip = std::span(strips.strip[reel]).first(strips.length[reel]);
    // Branches by symbol instead of by stop, which saves repeated visits: a symbol on 3 stops of
    // the first reel and 2 of the second makes one branch with 6 ways. Symbols absent from the
    // strip are skipped, and 0 covers blank entries.
    for (int symbol = 0; symbol <= kJovMaxSymbols; ++symbol) {
        symbols[reel] = symbol;
        if (const auto stops = std::ranges::count(strip, symbol))
            ForEachLine(strips, visit, symbols, reel + 1, ways * stops);
    }
}

} // namespace

// Does nothing without strips and a paytable. Each distinct line is evaluated once and its result
// weighted by `ways`, so `steps` ends as the product of the strip lengths, 10648 for three reels
// of 22.
void CJovMathModel::RunStepTest() {
    if (!m_reelData || !m_paytable)
        return;

    long long steps = 0;
    std::map<std::pair<int, int>, STally> tallies;
    auto tally = [&](const JovPerReel& symbols, long long ways) {
        steps += ways;
        int count, symbol, pay;
        EvaluateSymbols(m_reelData->reels, symbols.data(), count, symbol, pay);
        // Losing lines are in `steps` already but get no row.
        if (count == 0)
            return;
        STally& row = tallies[{symbol, count}];
        row.hits += ways;
        row.payout += ways * pay;
    };
    JovPerReel symbols{};
    ForEachLine(*m_reelData, tally, symbols);

    JovDebugLogToFile(kReportFile, "%s Iteration took %ld steps to complete\n", GetGameCode(),
                      static_cast<long>(steps));
    JovDebugLogToFile(kReportFile, "%-20s %5s %12s %14s\n", "Symbol", "Count", "Hits", "Payout");
    // The map's key order lists the wins by symbol and then by count.
    for (const auto& [win, row] : tallies) {
        JovDebugLogToFile(kReportFile, "%-20s %5d %12lld %14lld\n", m_paytable->GetSymbolName(win.first), win.second,
                          row.hits, row.payout);
    }
}
