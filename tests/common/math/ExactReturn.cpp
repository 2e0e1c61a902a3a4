/*
 * Adds up a model's return without spinning it. SLineWalk goes through the symbols that one line
 * can show, reel by reel, and multiplies their shares of the strips into a chance; Settle pays
 * what matches. ExactReturn then adds the scatters, which pay by window and not by line, and the
 * value of the free spins they win.
 */
#include "ExactReturn.h"

#include "framework/slots/JovLineMatch.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kReels = 5;

double Share(const SJovReelData& strips, int reel, int symbol) {
    return static_cast<double>(std::ranges::count(strips.strip[reel], symbol)) / strips.length[reel];
}

double AverageBonus(const CJovMathModel& model, int count) {
    return model.GetAverageBonusAward(count) * model.GetAverageBonusMultiplier(count);
}

// One symbols array serves the whole recursion: each level writes its own reel, so at Settle all
// five belong to the current path.
struct SLineWalk {
    const CJovMathModel& model;
    std::array<int, kReels> symbols{};
    double pays = 0;
    double bonuses = 0;

    void Walk(int reel, double chance, const std::vector<const sPayEntry*>& candidates) {
        if (reel == kReels) {
            Settle(chance, candidates);
            return;
        }
        for (int symbol = 1; symbol <= model.GetNumBaseSymbols(); ++symbol) {
            symbols[reel] = symbol;
            // An entry that asks this reel for another symbol is out, unless a wild may save it.
            std::vector<const sPayEntry*> left;
            std::ranges::copy_if(candidates, std::back_inserter(left), [&](const sPayEntry* entry) {
                // A bonus run asks only for its first count reels; the reels after that may show
                // anything.
                const int bonusWants = reel < entry->count ? entry->symbol : kJovAnySymbol;
                const int wanted = entry->type == kJovPay_BonusRun ? bonusWants : entry->pattern[reel];
                // A wild keeps every entry in, even one it may not stand in for; JovMatchLine
                // decides that in Settle.
                return wanted == symbol || wanted == kJovAnySymbol || model.GetPaytable()->IsSymbolWild(symbol);
            });
            const double share = Share(*model.GetReelData(), reel, symbol);
            // A symbol missing from the strip, or a line with no entry left, adds nothing, so the
            // walk stops early.
            if (share > 0 && !left.empty())
                Walk(reel + 1, chance * share, left);
        }
    }

    void Settle(double chance, const std::vector<const sPayEntry*>& candidates) {
        // The first match takes the line, so the order of the paytable counts; copy_if preserves
        // it.
        for (const sPayEntry* entry : candidates) {
            if (const SJovLineMatch match = JovMatchLine(*model.GetPaytable(), *entry, symbols)) {
                pays += chance * entry->pay;
                if (entry->type == kJovPay_BonusRun)
                    bonuses += chance * AverageBonus(model, match.count);
                return;
            }
        }
    }
};

// Holds while no window shows the symbol twice.
double ChanceOfExactly(const SJovReelData& strips, int symbol, int count, int reel = 0) {
    if (reel == kReels)
        return count == 0;
    // Each copy is seen from three stops: one copy on a strip of 30 shows with a chance of 3/30.
    // Two copies in one window would be counted twice.
    const double shown = 3 * Share(strips, reel, symbol);
    return shown * ChanceOfExactly(strips, symbol, count - 1, reel + 1) +
           (1 - shown) * ChanceOfExactly(strips, symbol, count, reel + 1);
}

double SumOfMultipliers(const CJovMathModel& model, int spins) {
    double sum = 0;
    for (int spin = 1; spin <= spins; ++spin)
        sum += model.GetFreespinMult(spin, spins);
    return sum;
}

} // namespace

SExactReturn ExactReturn(CJovMathModel& model) {
    const sPaytableData& paytable = *model.GetPaytableData();
    std::vector<const sPayEntry*> entries;
    for (const sPayEntry& entry : paytable.Entries())
        entries.push_back(&entry);
    SLineWalk line{model};
    line.Walk(0, 1.0, entries);

    double paidSpin = line.pays + line.bonuses;
    double freeSpin = paidSpin;
    double multipliersWon = 0;
    double spinsWonAgain = 0;
    for (const sPayEntry& entry : paytable.Entries()) {
        if (entry.type != kJovPay_Scatter)
            continue;
        const double chance = ChanceOfExactly(*model.GetReelData(), entry.symbol, entry.count);
        paidSpin += chance * entry.pay;
        freeSpin += entry.freeSpinValue != 0 ? chance * entry.alternatePay : 0;
        if (entry.symbol == paytable.bonusSymbol) {
            paidSpin += chance * AverageBonus(model, entry.count);
        } else {
            // Free spins are stored as negative numbers, so a value of -7 means 7 spins.
            multipliersWon += chance * SumOfMultipliers(model, -entry.value);
            spinsWonAgain += chance * -entry.freeSpinValue;
        }
    }
    // Free spins can win more free spins, so their worth is a geometric series: with 0.2 won again
    // per spin, each counts 1 / (1 - 0.2) = 1.25 times. The sum holds only while spinsWonAgain
    // stays below 1.
    return {.linePays = 100 * line.pays, .total = 100 * (paidSpin + freeSpin * multipliersWon / (1 - spinsWonAgain))};
}
