/*
 * Matches the symbols under one line with a single pay entry, whose type decides how. Line pays
 * compare reel by reel with a pattern in which wilds may stand in; bonus runs look for one symbol
 * repeated from the first reel. The player's wild pick acts in two places: as an argument to the
 * bonus match, and as an exception list kept in the paytable for line pays.
 */
#include "framework/slots/JovLineMatch.h"

#include <algorithm>

namespace {

bool Satisfies(const CJovPaytable& paytable, int symbol, int wanted) {
    if (symbol == wanted || (wanted == kJovAnyBar && paytable.IsSymbolAnyBar(symbol)))
        return true;
    // A wild does not stand for a different wild.
    return paytable.IsSymbolWild(symbol) && !paytable.IsSymbolWild(wanted) && paytable.IsWildValid(wanted);
}

SJovLineMatch MatchPattern(const CJovPaytable& paytable, const sPayEntry& entry, std::span<const int> symbols) {
    int count = 0;
    for (std::size_t reel = 0; reel < symbols.size(); ++reel) {
        const int wanted = entry.pattern[reel];
        if (wanted == kJovAnySymbol)
            continue;
        if (!Satisfies(paytable, symbols[reel], wanted))
            return {};
        ++count;
    }
    if (count == 0)
        return {};

    // The wanted symbols must lead the pattern: three 3s followed by kJovAnySymbol give a count of
    // 3, so the run is the first three reels. A wild, 3, 3 there reports symbol 3.
    const auto run = symbols.first(count);
    const auto isWild = [&](int symbol) { return paytable.IsSymbolWild(symbol); };
    const auto firstPlain = std::ranges::find_if_not(run, isWild);
    const bool allWild = firstPlain == run.end();
    if (entry.type == kJovPay_LineWithWild && (allWild || std::ranges::none_of(run, isWild)))
        return {};
    return {.count = count, .symbol = allWild ? run.back() : *firstPlain};
}

SJovLineMatch MatchBonusRun(const sPayEntry& entry, std::span<const int> symbols, eWildPickChoice pick) {
    if (pick == kJovWildPick_Top || symbols[0] != entry.symbol)
        return {};
    const auto goesOnFrom = [&](int reel) {
        const int rest = entry.count - 1;
        return reel + rest <= std::ssize(symbols) &&
               std::ranges::count(symbols.subspan(reel, rest), entry.symbol) == rest;
    };
    // With the bottom pick the wild reel counts as one more bonus symbol, and the run may go on behind it.
    if (pick == kJovWildPick_Bottom && (goesOnFrom(1) || goesOnFrom(2)))
        return {.count = entry.count + 1, .symbol = entry.symbol};
    if (goesOnFrom(1))
        return {.count = entry.count, .symbol = entry.symbol};
    return {};
}

} // namespace

SJovLineMatch JovMatchLine(const CJovPaytable& paytable, const sPayEntry& entry, std::span<const int> symbols,
                           eWildPickChoice pick) {
    switch (entry.type) {
    case kJovPay_Line:
    case kJovPay_LineWithWild: return MatchPattern(paytable, entry, symbols);
    case kJovPay_BonusRun: return MatchBonusRun(entry, symbols, pick);
    default: return {};
    }
}

void JovApplyWildPick(CJovPaytable& paytable, eWildPickChoice pick) {
    if (pick == kJovWildPick_Top)
        paytable.SetWildExceptions(kTopPickExceptions);
    else if (pick == kJovWildPick_Bottom)
        paytable.SetWildExceptions(kBottomPickExceptions);
}
