/*
 * Shows the pick count, a table of hits and pays, and a bar on the row reached. The labels are
 * made once in Build and later only change their text. ShowPays and ShowBar each work out a row's
 * line on their own, so they must agree that the top line is the one for hitting every pick.
 */
#include "keno/KenoPayPanel.h"

#include "shell/Sheets.h"
#include "shell/TextColours.h"
#include "state/Globals.h"

namespace {

enum ePanelZOrder { kZBar = 45, kZText = 50 };

constexpr int kBarX = 793;
constexpr int kHitsRight = 826;
constexpr int kPayRight = 988;
constexpr std::uint64_t kDollar = 100;

constexpr int LineY(int line) {
    return 368 + 30 * line;
}

std::string FormatPay(std::uint64_t amount) {
    // With a denomination of a dollar or more the cents are dropped, so 2500 reads "$25".
    const bool wholeDollars = g_nDenomsList[g_nDenomIndex] >= kDollar;
    return wholeDollars ? "$" + std::to_string(amount / kDollar) : FormatCredits(amount, true, false);
}

} // namespace

bool CKenoPayPanel::Build(engine::Node& screen) {
    m_bar = AddHidden(&screen, CJovSprite::create(GameImage("dq_barhighlight.png")),
                      {.x = kBarX, .y = LineY(0), .anchor = kMiddleLeft, .z = kZBar});
    m_picks = AddLabel(&screen, "0", AppFont("hatten_white_36.fnt"), {.x = 852, .y = 285, .z = kZText});

    const auto addCell = [&](int right, int line, engine::Color colour) {
        engine::Label* cell =
            AddLabel(&screen, "", AppFont("hatten_white_32.fnt"),
                     {.x = right, .y = LineY(line), .anchor = kMiddleRight, .z = kZText}, engine::Alignment::Right);
        SetColor(cell, colour);
        return cell;
    };
    for (int line = 0; line < kNumLines; ++line)
        m_lines[line] = {addCell(kHitsRight, line, kTextRed), addCell(kPayRight, line, kTextYellow)};
    return m_bar && m_picks && m_lines[0].hits;
}

void CKenoPayPanel::ShowPickCount(int picks) {
    m_picks->setText(std::to_string(picks));
}

void CKenoPayPanel::ShowPays(std::span<const sKenoPayInfo> pays) {
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        // The rows are read from the back, which puts the last one on the top line. Lines beyond
        // the table's length are blanked, or they would keep the pays of a larger pick count.
        const sKenoPayInfo* row = line < pays.size() ? &pays.rbegin()[line] : nullptr;
        SetText(m_lines[line].hits, row ? std::to_string(row->hits) : "");
        SetText(m_lines[line].pay, row ? FormatPay(g_nCreditsPerLine * g_nNumLines * row->pay) : "");
    }
}

void CKenoPayPanel::ShowBar(int payRow) {
    m_bar->setVisible(payRow != kNoPayRow);
    if (payRow != kNoPayRow)
        SetPosition(m_bar, kBarX, LineY(g_sKenoPaytable[payRow].picks - g_sKenoPaytable[payRow].hits));
}
