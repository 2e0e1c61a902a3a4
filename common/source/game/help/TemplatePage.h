// Lays a machine's symbols and its model's pays over a help page that all machines of that model share.
#pragma once

#include "framework/slots/SymbolInfo.h"
#include "game/help/PayTableLayout.h"
#include "platform/engine/Label.h"

class CJovMathModel;

class CTemplatePage {
public:
    CTemplatePage(engine::Node& page, const CJovMathModel& model, std::span<const sSymbolInfo> symbols,
                  float symbolScale)
        : m_page(page), m_model(model), m_symbols(symbols), m_symbolScale(symbolScale) {}

    // The wilds, the scatter and the bonus symbol. False when the caption, which may be null, cannot be shown.
    bool AddFeatureRow(const char* caption) const;
    void AddPayRows() const;

private:
    std::span<const int> Wilds() const;
    void AddWilds() const;
    bool AddPayRow(const SPayRow& row, const SPaySlot& slot, float scale) const;

    // Positions are the page's own, from its bottom left.
    bool AddSymbol(int symbol, engine::Vec2 position, float scale) const;
    engine::Label* AddColumn(std::string_view lines, engine::Vec2 rightEdge) const;
    bool Add(engine::Node* node, engine::Vec2 position, engine::Vec2 anchor, float scale = 1) const;

    engine::Node& m_page;
    const CJovMathModel& m_model;
    std::span<const sSymbolInfo> m_symbols;
    float m_symbolScale;
};
