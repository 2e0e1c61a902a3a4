/*
 * Orders, searches and adds up the wins of a spin and limits awarded free spins, working only on
 * what it is passed.
 */
#include "game/slot/WinRules.h"

#include <algorithm>
#include <functional>
#include <tuple>

void SortLineWins(std::span<sLineWinInfo> records) {
    const auto merit = [](const sLineWinInfo& record) {
        return std::tuple(record.count > 0, record.value == 0, record.pay, record.count, -record.line);
    };
    std::ranges::sort(records, std::greater{}, merit);
}

const sLineWinInfo* FindBonusLine(std::span<const sLineWinInfo> records) {
    const auto found = std::ranges::find_if(records, [](const sLineWinInfo& record) { return record.value != 0; });
    return found == records.end() ? nullptr : &*found;
}

std::uint64_t SumWins(std::span<const sLineWinInfo> records, const sScatterWinInfo& scatter) {
    std::uint64_t total = scatter.pay;
    for (const sLineWinInfo& record : records)
        total += record.pay;
    return total;
}

int FitFreeSpins(int won, int remaining, int cap) {
    // With 8 won, 20 remaining and a cap of 25, 5 fit.
    return std::min(won, cap - remaining);
}
