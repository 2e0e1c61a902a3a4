/*
 * Turns the stops of a spin into wins. A CEvaluation clears the shared result records, fills
 * g_nSymbolGrid from the model's strips, derives the symbols under the pay lines and matches them
 * against the paytable before it counts scatters. The details stay in g_sLineWinInfo and
 * g_sScatterWinInfo, while the total and the flags are returned. Each call replaces those globals,
 * even for a spin that is not final.
 */
#include "framework/slots/JovWinEvaluation.h"

#include "framework/core/JovDebug.h"

#include <algorithm>
#include <string>

using JovLib::g_nSymbolGrid;
using JovLib::g_sLineWinInfo;
using JovLib::g_sScatterWinInfo;

namespace {

constexpr int kLogChannel = 0;
constexpr int kShortestBonusRun = 3;

// One evaluation, from the stops to the result records.
class CEvaluation {
public:
    CEvaluation(CJovMathModel& model, const SJovSpin& spin)
        : m_spin(spin), m_strips(*model.GetReelData()), m_paytable(*model.GetPaytable()), m_data(*m_paytable.GetData()),
          m_logs(spin.isFinal && (JovLib::g_nLogLevel & kJovLog_Channel0)) {}

    SJovSpinResult Run();

private:
    void FillGrid();
    void EvaluateLine(int line);
    void KeepLongestBonusLine();
    void EvaluateScatter(sPayEntry& entry);
    int MarkCells(int symbol);
    std::uint64_t PayOf(const sPayEntry& entry) const;
    void CountHit(sPayEntry& entry);
    void LogWin(const char* kind, int number, const sPayEntry& entry, std::uint64_t pay, int value,
                std::span<const int> symbols) const;

    const SJovSpin& m_spin;
    const SJovReelData& m_strips;
    CJovPaytable& m_paytable;
    // Declared after m_paytable because it is initialised from it. CountHit writes through this
    // reference into the table itself, not into a copy.
    sPaytableData& m_data;
    const bool m_logs;

    SJovSpinResult m_result;
    bool m_bonusWon = false;
    bool m_scatterWon = false;
};

// The order matters: the lines read the grid, and a bonus won on a line keeps the scatter pass
// from awarding another.
SJovSpinResult CEvaluation::Run() {
    g_sLineWinInfo.fill({});
    g_sScatterWinInfo = {};
    FillGrid();

    const int maxLines = std::min(m_spin.maxLines, kJovMaxPaylines);
    GetSymbolLines(m_strips.reels, maxLines);
    for (int line = 0; line < std::min(m_spin.lines, maxLines); ++line)
        EvaluateLine(line);
    if (m_bonusWon)
        KeepLongestBonusLine();

    for (sPayEntry& entry : m_data.Entries()) {
        if (entry.type == kJovPay_Scatter)
            EvaluateScatter(entry);
    }
    // A bonus or a scatter can win without paying anything, so the total alone does not decide.
    m_result.won = m_result.totalPay != 0 || m_bonusWon || m_scatterWon;
    return m_result;
}

void CEvaluation::FillGrid() {
    std::string stops;
    for (int reel = 0; reel < m_strips.reels; ++reel) {
        // Symbols come from the model's strips, not from g_nReelTable; rows beyond kJovPaylineRows
        // keep their old contents.
        for (int row = 0; row < kJovPaylineRows; ++row)
            g_nSymbolGrid[reel][row] = m_strips.SymbolAt(reel, m_spin.stops[reel], row);
        if (m_logs)
            stops += JovFormat("%i ", m_spin.stops[reel]);
    }
    if (m_logs)
        JovDebugLogChannel(kLogChannel, "Reelstops: %s\n", stops.c_str());
}

void CEvaluation::EvaluateLine(int line) {
    const auto symbols = std::span(g_nSymbolLines[line]).first(m_strips.reels);
    // The first entry that matches ends the search, so a line wins at most once and the table's
    // order decides between patterns that both fit.
    for (sPayEntry& entry : m_data.Entries()) {
        const SJovLineMatch match = JovMatchLine(m_paytable, entry, symbols, m_spin.wildPick);
        if (!match)
            continue;

        const bool isBonus = entry.type == kJovPay_BonusRun;
        sLineWinInfo& win = g_sLineWinInfo[line];
        win = {.count = match.count,
               .pay = PayOf(entry),
               .value = isBonus ? entry.value : 0,
               .symbol = match.symbol,
               .line = line,
               .anyBar = !isBonus && entry.pattern[m_strips.reels - 1] == kJovAnyBar};
        m_result.totalPay += win.pay;
        if (isBonus) {
            m_bonusWon = true;
            m_result.bonusRun = match.count - kShortestBonusRun;
        }
        CountHit(entry);
        if (m_logs)
            LogWin("Line", line + 1, entry, win.pay, win.value, symbols);
        return;
    }
}

// Of equally long runs the first line's stays, as max_element returns the first maximum: runs of
// 3, 4 and 4 leave only the second. Lines without a bonus count as length 0 and are untouched.
void CEvaluation::KeepLongestBonusLine() {
    const auto bonusLength = [&](const sLineWinInfo& win) { return win.symbol == m_data.bonusSymbol ? win.count : 0; };
    const sLineWinInfo& longest = *std::ranges::max_element(g_sLineWinInfo, {}, bonusLength);
    for (sLineWinInfo& win : g_sLineWinInfo) {
        if (bonusLength(win) > 0 && &win != &longest)
            win = {};
    }
}

void CEvaluation::EvaluateScatter(sPayEntry& entry) {
    const bool isScatter = entry.symbol == m_data.scatterSymbol;
    const bool isBonus = entry.symbol == m_data.bonusSymbol;
    if ((isScatter && m_scatterWon) || (isBonus && m_bonusWon))
        return;

    const int count = MarkCells(entry.symbol);
    // The count must match exactly, so four scatters do not win by the entry for three. The cells
    // are marked by now, win or not.
    if (count != entry.count || m_spin.wildPick == kJovWildPick_Bottom)
        return;
    sScatterWinInfo& win = g_sScatterWinInfo;
    if (m_spin.inFreeSpin && entry.freeSpinValue == 0) {
        win = {};
        return;
    }

    win.count = count;
    // With a line bet of 5, a pay of 2 and 20 lines, this makes 200.
    win.pay = PayOf(entry) * m_spin.lines;
    win.value = m_spin.inFreeSpin ? entry.freeSpinValue : entry.value;
    win.symbol = entry.symbol;
    m_result.totalPay += win.pay;
    m_scatterWon |= isScatter;
    m_bonusWon |= isBonus;
    CountHit(entry);
    if (m_logs) {
        std::array<int, kJovMaxReels * kJovMaxRows> symbols;
        symbols.fill(entry.symbol);
        LogWin("Scatter", 1, entry, win.pay, win.value, std::span(symbols).first(count));
    }
}

int CEvaluation::MarkCells(int symbol) {
    int count = 0;
    for (int reel = 0; reel < m_strips.reels; ++reel) {
        for (int row = 0; row < m_spin.visibleRows; ++row) {
            const bool found = g_nSymbolGrid[reel][row] == symbol;
            // Cells that do not match are reset to 0, which removes the marks of an entry counted
            // earlier.
            g_sScatterWinInfo.cells[reel][row] = found ? symbol : 0;
            count += found;
        }
    }
    return count;
}

std::uint64_t CEvaluation::PayOf(const sPayEntry& entry) const {
    return m_spin.lineBet * (m_spin.inFreeSpin ? entry.alternatePay : entry.pay);
}

void CEvaluation::CountHit(sPayEntry& entry) {
    // Spins that are not final leave the statistics alone. The counter is chosen by inFreeSpinRun,
    // whereas PayOf goes by inFreeSpin.
    if (m_spin.isFinal)
        ++(m_spin.inFreeSpinRun ? entry.freeSpinHits : entry.baseHits);
}

void CEvaluation::LogWin(const char* kind, int number, const sPayEntry& entry, std::uint64_t pay, int value,
                         std::span<const int> symbols) const {
    // The entry's number is its distance from the start of the table, so `entry` must refer into
    // m_data and not to a copy.
    JovDebugLogChannel(kLogChannel, "Win: %s %i | Credits %llu | Bonus %i | PaytableLine %i\n", kind, number,
                       static_cast<unsigned long long>(pay), value, static_cast<int>(&entry - m_data.entries.data()));
    std::string names;
    for (const int symbol : symbols)
        names += JovFormat("%s ", m_paytable.GetSymbolName(symbol));
    JovDebugLogChannel(kLogChannel, "%s Symbols: %s\n", kind, names.c_str());
}

} // namespace

SJovSpinResult JovEvaluateWin(CJovMathModel& model, const SJovSpin& spin) {
    return CEvaluation(model, spin).Run();
}

// Needs a filled g_nSymbolGrid. The intersection table gives the row that a line crosses on each
// reel; `lines` may not exceed kJovMaxPaylines, the size of g_nSymbolLines.
void GetSymbolLines(int reels, int lines) {
    for (int line = 0; line < lines; ++line) {
        for (int reel = 0; reel < reels; ++reel)
            g_nSymbolLines[line][reel] = g_nSymbolGrid[reel][g_n3x5LineSymbolIntersection[line][reel]];
    }
}
