/*
 * Puts a math model's tables into sentences for the help pages. DescribeRules gathers fixed
 * general rules and one text each for the wild, the free spins and the bonus game, and an empty
 * text means that the model lacks the feature. The helpers first collect the matching pay entries,
 * ordered by symbol count, and then choose their wording by comparing them. Models where the
 * player picks the wild get wording of their own.
 */
#include "tools/bake/machine/Rules.h"

#include "framework/slots/JovMathModel.h"

#include <algorithm>
#include <map>

namespace bake {
namespace {

// "3, 4 or 5", or just "3" when they are all alike.
std::string OneOf(std::vector<int> numbers) {
    // The list must not be empty, as front() is read at once. Three awards of 8 become "8", while
    // 10 and 15 become "10 or 15".
    if (std::ranges::count(numbers, numbers.front()) == std::ssize(numbers))
        numbers.resize(1);
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : i + 1 < numbers.size() ? ", " : " or ") + std::to_string(numbers[i]);
    return text;
}

// The map sorts by count, so its first entry is the shortest win and its last the longest. If a
// count occurs twice, the first entry in the table is kept.
std::map<int, sPayEntry> EntriesByCount(const sPaytableData& table, eJovPayType type, int symbol) {
    std::map<int, sPayEntry> entries;
    for (const sPayEntry& entry : table.Entries())
        if (entry.type == type && entry.symbol == symbol)
            entries.emplace(entry.count, entry);
    return entries;
}

bool PicksTheWild(const CJovMathModel& model) {
    return model.GetFeatureType() == kJovFeature_WildPick;
}

// "Double" is promised only if every line entry with a wild has a plain one of the same pattern at
// half its pay, such as 100 against 50. A single exception gives the vaguer sentence. A mix of
// wilds is mentioned only when no entry pays more for a wild.
std::string DescribeWildPays(const sPaytableData& table) {
    bool raises = false, doubles = true, mixes = false;
    for (const sPayEntry& entry : table.Entries()) {
        mixes |= entry.pattern[0] == kJovAnyWild;
        if (entry.type != kJovPay_LineWithWild)
            continue;
        raises = true;
        doubles &= std::ranges::any_of(table.Entries(), [&](const sPayEntry& plain) {
            return plain.type == kJovPay_Line && plain.pattern == entry.pattern && plain.pay * 2 == entry.pay;
        });
    }
    if (raises)
        return doubles ? " The line then pays double." : " The line may then pay more than the table shows.";
    return mixes ? " A mix of the two pays as well." : "";
}

std::string DescribeWild(const CJovMathModel& model) {
    if (PicksTheWild(model))
        return "Reel 2 is always wild. After each spin, pick its top or its bottom: each stands in for its own "
               "symbols.";
    const sPaytableData& table = *model.GetPaytableData();
    // The second place in wildSymbols is 0 when there is just one wild.
    const bool several = table.wildSymbols[1] != 0;
    // Names the symbols that the pay table does not let a wild replace. With both, the sentence
    // ends in ", but not for Free Spins or Bonus."
    std::string spared;
    for (const auto& [symbol, name] : {std::pair{table.scatterSymbol, "Free Spins"}, {table.bonusSymbol, "Bonus"}})
        if (symbol && !model.GetPaytable()->IsWildValid(symbol))
            spared += (spared.empty() ? ", but not for " : " or ") + std::string(name);
    return std::string(several ? "Either wild stands" : "Stands") + " in for other symbols to complete a winning line" +
           spared + "." + DescribeWildPays(table);
}

std::string DescribeFreeSpins(const CJovMathModel& model) {
    const sPaytableData& table = *model.GetPaytableData();
    std::vector<int> counts, spins, payCounts, pays, furtherSpins;
    for (const auto& [count, entry] : EntriesByCount(table, kJovPay_Scatter, table.scatterSymbol)) {
        // Free spins are stored as negative values, so -10 means ten spins. A positive pay is a
        // separate prize, and one entry may hold both.
        if (entry.value < 0) {
            counts.push_back(count);
            spins.push_back(-entry.value);
            if (entry.freeSpinValue < 0)
                furtherSpins.push_back(-entry.freeSpinValue);
        }
        if (entry.pay > 0) {
            payCounts.push_back(count);
            pays.push_back(entry.pay);
        }
    }
    // Without an award of spins there is no feature to describe, even if the symbol pays.
    if (counts.empty())
        return {};
    std::string text = PicksTheWild(model) ? "With the top pick, " : "";
    text += OneOf(counts) + " of these anywhere win " + OneOf(spins) + " free spins";
    // Counts that win spins and also pay are joined by "and". If the two lists differ, the paying
    // counts are spelled out again.
    if (!pays.empty())
        text +=
            (payCounts == counts ? " and " : "; " + OneOf(payCounts) + " also pay ") + OneOf(pays) + "x the total bet";
    text += ".";

    int least = 1, most = 1;
    model.GetMinMaxFreespinMult(&least, &most);
    // A range from 2 to 5 is told as a climb, an equal 2 and 2 as a flat 2x, and 1 and 1 is not
    // mentioned.
    if (least != most)
        text += " Wins in them climb from " + std::to_string(least) + "x to " + std::to_string(most) + "x.";
    else if (most > 1)
        text += " Wins in them pay " + std::to_string(most) + "x.";
    if (furtherSpins.empty())
        return text + " In free spins this symbol wins nothing.";
    // The size of a further award is given only when it differs from the first one.
    return text + " More can be won, " + (furtherSpins == spins ? "" : OneOf(furtherSpins) + " at a time, ") +
           "up\u00a0to\u00a0" + std::to_string(model.GetFreespinCap()) + "."; // never alone on a line
}

std::string DescribeBonus(const CJovMathModel& model) {
    const sPaytableData& table = *model.GetPaytableData();
    const auto runs = EntriesByCount(table, kJovPay_BonusRun, table.bonusSymbol);
    if (runs.empty())
        return {};
    if (PicksTheWild(model))
        return "With the bottom pick, one on reel 1 and one on reel 3 of a played line start the bonus game.";
    // Only the longest and the shortest run are compared; the lengths between them are not looked
    // at.
    const bool grows =
        model.GetAverageBonusAward(runs.rbegin()->first) > model.GetAverageBonusAward(runs.begin()->first);
    return std::to_string(runs.begin()->first) + (runs.size() > 1 ? " or more" : "") +
           " in a row on a played line, from the left, start the bonus game." +
           (grows ? " Longer rows play for bigger prizes." : "");
}

} // namespace

// Joins all the texts into one string, which PlanSharedHelpPages uses as the rules page's
// dependency.
std::string SRules::All() const {
    std::string all = wild + freeSpins + bonus;
    for (const std::string& rule : general)
        all += rule;
    return all;
}

SRules DescribeRules(const CJovMathModel& model) {
    return {.general = {"Matching symbols pay on a played line, side by side from the leftmost reel.",
                        "The pay table shows line bets: each win is multiplied by your bet on one line.",
                        "Only the highest win on a line is paid. Wins on different lines are added up.",
                        "Free spins are played with the lines and the bet that won them."},
            .wild = DescribeWild(model),
            .freeSpins = DescribeFreeSpins(model),
            .bonus = DescribeBonus(model)};
}

} // namespace bake
