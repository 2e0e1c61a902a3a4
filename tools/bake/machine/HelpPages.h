// The pages of the slot machines' help screens.
#pragma once

#include "tools/bake/machine/Rules.h"
#include "tools/bake/machine/Symbol.h"

struct SPayRow;
struct SPayTableLayout;

namespace bake {

// Pages that all machines of a model share. The game lays each machine's symbols and pays over them.
CCanvas PaintPayTablePage(const SPayTableLayout& layout, const std::vector<SPayRow>& rows);
CCanvas PaintRulesPage(const SRules& rules, bool picksTheWild);
CCanvas PaintPaylinesPage(int lines);

struct SFeatureCard {
    std::string heading, text;
    std::vector<SSymbolLook> symbols;
};

// A machine's own page, with a card for each feature.
CCanvas PaintFeaturePage(const STheme& theme, const std::vector<SFeatureCard>& cards);

} // namespace bake
