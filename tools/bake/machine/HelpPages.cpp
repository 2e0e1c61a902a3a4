/*
 * Paints the help screens' pages: the pay table, the rules and the pay lines on a shared house
 * background, and a feature page on the theme's own place. Each page is laid out in fixed pixels
 * on a canvas 1024 wide, with cards drawn first and their headings, prose and symbols on top.
 * Sizes adapt to the number of slots, lines or cards, within limits that the callers have to
 * respect.
 */
#include "tools/bake/machine/HelpPages.h"

#include "framework/slots/JovPaylines.h"
#include "game/help/PayTableLayout.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Scenery.h"

namespace bake {
namespace {

constexpr SRect kPage = {0, 0, 1024, kHelpPageHeight};

CCanvas HousePage() {
    CCanvas canvas(int(kPage.w), int(kPage.h));
    // The window reaches 30 pixels past the page on all sides, so that only its body shows and no
    // edge.
    DrawWindow(canvas, kPage.Inset(-30), {.color = kPlum.Darker(0.25), .rimWidth = 0, .radius = 0});
    return canvas;
}

void DrawCard(CCanvas& canvas, SRect box, SColor color = kPlum, SColor rim = kGold) {
    canvas.Soft(RoundRect(box.Moved(0, 3), 14), kBlack.Alpha(0.5), 6);
    DrawPanel(canvas, box, {.color = color, .rim = rim, .rimWidth = 2});
}

void DrawHeading(CCanvas& canvas, std::string_view text, SRect card) {
    DrawTitle(canvas, text, {card.x + 12, card.y + 10, card.w - 24, 44}, {.face = eFace::kHeavy, .size = 36});
}

void DrawProse(CCanvas& canvas, std::string_view text, SRect box, double size, eAlign align = eAlign::kCentre) {
    DrawText(canvas, text, box,
             {.face = eFace::kPlainBold, .size = size, .shadow = 1.5, .align = align, .valign = 0, .wrap = true});
}

void DrawPayline(CCanvas& canvas, SRect box, int line) {
    DrawCard(canvas, box);
    DrawText(canvas, std::to_string(line + 1), box.Part(0, 0.05, 1, 0.26), {.size = 24, .fill = kGold, .outline = 1});
    const SRect grid = box.Part(0.08, 0.33, 0.84, 0.58);
    std::vector<SPoint> route;
    // Reels form the outer loop, so the route gathers its points from left to right. The table
    // names one row for each reel, and the cells are cut as fifths and thirds of the grid.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < kJovPaylineRows; ++row) {
            const SRect cell = grid.Part(reel / 5.0, row / 3.0, 1 / 5.0, 1 / 3.0).Inset(1);
            const bool crossed = g_n3x5LineSymbolIntersection[line][reel] == row;
            canvas.Fill(RoundRect(cell, 3), crossed ? Shaded(kGold) : SBrush(kBlack.Alpha(0.45)));
            if (crossed)
                route.push_back(cell.Centre());
        }
    // Stroked after all the cells, or later cells would cover parts of the line.
    canvas.Stroke(Polyline(route), Rgb(0xd82030), 2.5);
}

void DrawWildExample(CCanvas& canvas, SPoint centre) {
    constexpr std::string_view kRow[] = {"A", "WILD", "A", "=", "A", "A", "A"};
    for (size_t i = 0; i < std::size(kRow); ++i) {
        // Item 3, the equals sign, sits on the centre, and the first item 174 to its left. The 3.0
        // makes this a floating point sum; in size_t the items before the centre would wrap round.
        const SRect cell = Around(centre + SPoint{(i - 3.0) * 58, 0}, 54, 48);
        if (kRow[i] != "=")
            DrawKey(canvas, cell, {.color = ParseColor(kRow[i] == "A" ? "blue" : "red"), .rimWidth = 2, .radius = 9});
        DrawText(canvas, kRow[i], cell.Inset(4), {.face = eFace::kHeavy, .size = 34, .outline = 1.2});
    }
}

// One or two symbols stand side by side; more than that go in two rows.
void DrawSymbols(CCanvas& canvas, const STheme& theme, const std::vector<SSymbolLook>& symbols, SRect box) {
    // Columns are rounded up: five symbols give two rows of three columns. With no symbols the
    // loop below does not run.
    const size_t count = symbols.size(), rows = count > 2 ? 2 : 1, columns = (count + rows - 1) / rows;
    // Symbols shrink to fit the box but are never enlarged.
    const double scale = std::min({1.0, box.w / columns / kSymbolBox.w, box.h / rows / kSymbolBox.h});
    const double width = kSymbolBox.w * scale, height = kSymbolBox.h * scale;
    for (size_t i = 0; i < count; ++i) {
        // The last row may be shorter and is centred by its own count. Of five symbols the second
        // row holds two, at half a width to either side.
        const size_t row = i / columns, inRow = std::min(columns, count - row * columns);
        const SPoint offset{(i % columns - (inRow - 1) / 2.0) * width, (row - (rows - 1) / 2.0) * height};
        canvas.DrawIn(CSymbolArt(symbols[i], theme).Frame(), Around(box.Centre() + offset, width, height));
    }
}

} // namespace

CCanvas PaintPayTablePage(const SPayTableLayout& layout, const std::vector<SPayRow>& rows) {
    CCanvas canvas = HousePage();
    const std::span slots = layout.slots;
    // The last slot decides the height of all cards: rows that reach below 540 get the lower card.
    // There must be at least one slot.
    const double height = slots.back().y > 540 ? 150 : 196;
    // Rows without a slot, and slots without a row, are left out.
    for (size_t i = 0; i < std::min(rows.size(), slots.size()); ++i) {
        const SPaySlot& slot = slots[i];
        const bool isRoomy = slot.payX - slot.countX > 100;
        // Uses the full row scale even for the wild row, so that the left edges of a column's
        // cards line up.
        const double left = std::max(3.0, slot.symbolX - kSymbolBox.w / 2 * layout.rowScale - (isRoomy ? 7 : 0));
        const double right = std::min(kPage.w, slot.payX + 14.0);
        DrawCard(canvas, {left, slot.y - height / 2, right - left, height});
        // The row of any wild has smaller symbols and longer words.
        const double symbolScale = rows[i].symbol == kJovAnyWild ? layout.rowScale / 2 : layout.rowScale;
        // The well starts where the symbol ends, so the half-sized symbols of the wild row leave
        // it more room for words.
        const double wellLeft = slot.symbolX + kSymbolBox.w / 2 * symbolScale;
        if (isRoomy)
            DrawWell(canvas, {wellLeft, slot.y - height / 2 + 3, right - wellLeft - 3, height - 6},
                     {.color = Rgb(0x120826, 0.7), .rimWidth = 0, .radius = 10});
    }
    return canvas;
}

CCanvas PaintRulesPage(const SRules& rules, bool picksTheWild) {
    CCanvas canvas = HousePage();
    const SRect general = {3, 8, 1018, 204};
    DrawCard(canvas, general);
    DrawHeading(canvas, "HOW TO WIN", general);
    // The card ends at 212. Steps of 34 put four rules at 72, 106, 140 and 174, the last ending at
    // 204; a fifth would run over the edge.
    double y = 72;
    for (const std::string& rule : rules.general) {
        DrawGem(canvas, {96, y + 8}, 7, Rgb(0xe02832));
        DrawProse(canvas, rule, {116, y, 880, 30}, 25, eAlign::kLeft);
        y += 34;
    }

    // The game puts the symbols at the foot of these cards, and a caption beside a wild reel. That caption
    // starts at the page's edge, so the wild reel's card runs on past it rather than put its rim under the words.
    const auto feature = [&](std::string_view heading, const std::string& text, double left, double right) {
        const SRect card = {left, 220, right - left, 402};
        DrawCard(canvas, card);
        DrawHeading(canvas, heading, card);
        if (!text.empty())
            DrawProse(canvas, text, {left + 12, 284, card.w - 24, 158}, card.w > 300 ? 26 : 22);
    };
    // A wild reel's card gets no text and starts at -30, which puts its left rim off the page.
    feature(picksTheWild ? "WILD REEL" : "WILD", picksTheWild ? "" : rules.wild, picksTheWild ? -30 : 3, 526);
    if (!picksTheWild)
        DrawWildExample(canvas, {264, 408});
    // Two cards share the right half at 236 and 243 wide and get the smaller prose; a single one
    // takes all 487 and the larger.
    const bool both = !rules.freeSpins.empty() && !rules.bonus.empty();
    if (!rules.freeSpins.empty())
        feature("FREE SPINS", rules.freeSpins, 534, both ? 770 : 1021);
    if (!rules.bonus.empty())
        feature("BONUS", rules.bonus, both ? 778 : 534, 1021);
    return canvas;
}

CCanvas PaintPaylinesPage(int lines) {
    CCanvas canvas = HousePage();
    DrawTitle(canvas, std::to_string(lines) + " PAY LINES", {0, 8, kPage.w, 52}, {.face = eFace::kHeavy, .size = 44});
    constexpr int kRows = 5;
    // The number of lines must be a multiple of five and at least five, as the rows are fixed.
    // Twenty lines make 4 columns in a table 640 wide; fifty make 10, held to 1008.
    const int columns = lines / kRows;
    const SRect table = Around({kPage.w / 2, 342}, std::min(1008.0, columns * 160.0), 556);
    for (int line = 0; line < lines; ++line) {
        const int row = line / columns, column = line % columns;
        const SRect cell = table.Part(double(column) / columns, double(row) / kRows, 1.0 / columns, 1.0 / kRows);
        DrawPayline(canvas, cell.Inset(4), line);
    }
    return canvas;
}

CCanvas PaintFeaturePage(const STheme& theme, const std::vector<SFeatureCard>& cards) {
    CCanvas canvas(int(kPage.w), int(kPage.h));
    PaintPlace(canvas, theme.place, theme.seed);
    DrawTitle(canvas, theme.title, {212, 6, 600, 116}, theme.lettering);
    // Two cards are 480 wide and start at 32; three are 332 wide and start at 14. The inset of 7
    // below leaves a gap of 14 between neighbours.
    const double width = std::min(480.0, 996.0 / cards.size());
    double left = (kPage.w - width * cards.size()) / 2;
    for (const SFeatureCard& card : cards) {
        const SRect box = SRect{left, 128, width, 486}.Inset(7, 0);
        DrawCard(canvas, box, theme.color.Darker(0.25).Alpha(0.9), theme.metal);
        DrawHeading(canvas, card.heading, box);
        DrawSymbols(canvas, theme, card.symbols, {box.x + 10, box.y + 58, box.w - 20, 172});
        DrawProse(canvas, card.text, {box.x + 18, box.y + 246, box.w - 36, 224}, box.w > 400 ? 31 : 26);
        left += width;
    }
    return canvas;
}

} // namespace bake
