/*
 * Reads the math model's pay table and adds symbols and text as children of a help page, one layer
 * above its picture. Symbol numbers start at 1 and index the machine's symbol list less one; 0
 * stands for no symbol. Each node goes through one helper that answers false for a failed
 * creation. A symbol that cannot be drawn is passed over, but a pay row whose columns fail ends
 * the rows after it.
 */
#include "game/help/TemplatePage.h"

#include "framework/core/JovString.h"
#include "framework/slots/JovMathModel.h"
#include "framework/widgets/JovPlace.h"
#include "framework/widgets/JovSpriteSheet.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

#include <algorithm>

namespace {

constexpr int kZOverlay = 1;
constexpr float kFeatureY = 107;
constexpr float kFeatureScale = 0.9f;
constexpr float kFeatureSpacing = 230.4f;
constexpr engine::Color kCountColour{255, 210, 114};

} // namespace

bool CTemplatePage::AddFeatureRow(const char* caption) const {
    if (caption && !Add(engine::Label::create(caption, AppFont("hatten_white_32.fnt")), {8, 169}, kMiddleLeft))
        return false;
    AddWilds();

    const sPaytableData& paytable = *m_model.GetPaytableData();
    // Two symbols stand at 652.8 and 883.2, as far apart as the wilds; a lone one takes the middle
    // between them, 768.
    const bool both = paytable.scatterSymbol != 0 && paytable.bonusSymbol != 0;
    AddSymbol(paytable.scatterSymbol, {both ? 652.8f : 768, kFeatureY}, kFeatureScale);
    AddSymbol(paytable.bonusSymbol, {both ? 883.2f : 768, kFeatureY}, kFeatureScale);
    return true;
}

std::span<const int> CTemplatePage::Wilds() const {
    const auto& wilds = m_model.GetPaytableData()->wildSymbols;
    // Zeros are counted anywhere but cut from the end, so the wilds must come first: 11, 12, 0
    // gives 11, 12.
    return std::span(wilds).first(wilds.size() - std::ranges::count(wilds, 0));
}

void CTemplatePage::AddWilds() const {
    // Two wilds stand at 140.8 and 371.2, on either side of 256, where a single one goes.
    float x = Wilds().size() == 2 ? 140.8f : 256;
    if (m_model.GetFeatureType() == kJovFeature_WildPick) {
        // The picture takes its prefix from the first symbol's art, up to the underscore:
        // "abc_x.plist" leads to "abc_wild_reel_still.png". The symbol list must not be empty
        // here.
        const std::string art = m_symbols.front().art;
        const std::string picture = art.substr(0, art.find('_')) + "_wild_reel_still.png";
        Add(CJovSprite::create(GameImage(picture)), {x + 170, 187}, kCentre, 0.68f);
        return;
    }
    for (int wild : Wilds())
        if (AddSymbol(wild, {x, kFeatureY}, kFeatureScale))
            x += kFeatureSpacing;
}

void CTemplatePage::AddPayRows() const {
    const SPayTableLayout layout = GetPayTableLayout(m_model.GetGameCode());
    const std::vector<SPayRow> rows = GetPayRows(*m_model.GetPaytableData());
    for (std::size_t row = 0; row < std::min(rows.size(), layout.slots.size()); ++row)
        if (!AddPayRow(rows[row], layout.slots[row], layout.rowScale))
            return;
}

bool CTemplatePage::AddPayRow(const SPayRow& row, const SPaySlot& slot, float scale) const {
    const auto at = [&](int x, int down = 0) {
        // A slot's y runs down from the top and the page's runs up from the bottom, so a larger
        // down lowers the node.
        return engine::Vec2{static_cast<float>(x), static_cast<float>(kHelpPageHeight - slot.y - down)};
    };

    const bool anyWild = row.symbol == kJovAnyWild;
    if (anyWild) {
        // The wilds share one row at half size: the first lies 36 above its line and the second 36
        // below.
        for (int wild = 0; wild < std::ssize(Wilds()); ++wild)
            AddSymbol(Wilds()[wild], at(slot.symbolX - 16, 72 * wild - 36), scale / 2);
    } else {
        AddSymbol(row.symbol, at(slot.symbolX), scale);
    }

    std::string counts;
    std::string pays;
    // Counts without a pay are left out of both columns, which keeps their lines paired: pays of
    // 5, 0 and 20 for one to three give x3, x1 beside 20, 5.
    for (int count = kJovMaxReels; count >= 1; --count) {
        if (row.pays[count - 1] == 0)
            continue;
        counts += JovFormat("%s%d\n", anyWild ? "Any " : "x", count);
        pays += JovFormat("%d\n", row.pays[count - 1]);
    }
    engine::Label* countColumn = AddColumn(counts, at(slot.countX));
    SetColor(countColumn, kCountColour);
    return countColumn && AddColumn(pays, at(slot.payX));
}

bool CTemplatePage::AddSymbol(int symbol, engine::Vec2 position, float scale) const {
    if (symbol < 1 || symbol > std::ssize(m_symbols) || !m_symbols[symbol - 1].art)
        return false;
    const sSymbolInfo& info = m_symbols[symbol - 1];
    return Add(CreateAnimation(info.art, false), position, kCentre, scale * m_symbolScale * info.scale);
}

engine::Label* CTemplatePage::AddColumn(std::string_view lines, engine::Vec2 rightEdge) const {
    lines.remove_suffix(1); // the last line's break
    auto* label = engine::Label::create(lines, AppFont("hatten_white_36.fnt"), engine::Alignment::Right);
    Add(label, rightEdge, kMiddleRight);
    return label;
}

bool CTemplatePage::Add(engine::Node* node, engine::Vec2 position, engine::Vec2 anchor, float scale) const {
    if (!node)
        return false;
    node->setAnchor(anchor);
    node->setPosition(position);
    node->setScale(scale);
    m_page.addChild(node, kZOverlay);
    return true;
}
