/*
 * Turns a machine's symbol table into looks, in row order. A row first gets defaults from its
 * position, the theme and the paytable, then a rank, and last the recipe's entry is read over
 * them. The order of these steps matters, because the rank decides some defaults and whether an
 * entry is required at all.
 */
#include "tools/bake/machine/SymbolTable.h"

#include "framework/slots/JovMathModel.h"
#include "tools/bake/core/Plan.h"

namespace bake {
namespace {

struct SLetter {
    std::string_view name, text, color;
};

constexpr SLetter kLetters[] = {{"ACE", "A", "red"},    {"KING", "K", "blue"},   {"QUEEN", "Q", "purple"},
                                {"JACK", "J", "green"}, {"TEN", "10", "orange"}, {"NINE", "9", "teal"}};
constexpr std::string_view kColors[] = {"red", "blue", "green", "purple", "orange", "teal", "pink"};
constexpr const char* kMotions[] = {"pulse rock", "bounce pulse", "shake pulse", "bob pulse"};
constexpr int kTopSymbols = 2, kTiledSymbols = 5;

// The stem "m7_sym_horse" gives "horse". Without the mark, the key is what follows the first
// underscore; with no underscore either, npos + 1 wraps to 0 and the whole stem is the key.
std::string RecipeKey(const sSymbolInfo& symbol) {
    constexpr std::string_view kMark = "_sym_";
    const std::string stem = Stem(symbol.art);
    const size_t mark = stem.find(kMark);
    return stem.substr(mark == stem.npos ? stem.find('_') + 1 : mark + kMark.size());
}

std::string FeatureLabel(const CJovPaytable& paytable, int symbol) {
    if (paytable.IsSymbolWild(symbol))
        return "WILD";
    return symbol == paytable.GetData()->bonusSymbol     ? "BONUS"
           : symbol == paytable.GetData()->scatterSymbol ? "FREE SPINS"
                                                         : "";
}

// A KING that the recipe gives a pictogram is a king, not a K.
bool HasOwnSubject(const CValue& entry) {
    // Reading over an empty look shows what the entry itself brings. A text alone does not count,
    // so such a symbol stays a letter.
    const SSymbolLook look = ReadSymbolLook(entry, {});
    return !look.emoji.empty() || look.layers;
}

} // namespace

std::vector<SSymbolLook> ReadSymbolLooks(const SMachineInfo& machine, const STheme& theme, const CValue& entries) {
    std::vector<SSymbolLook> looks;
    int pictures = 0;
    for (const sSymbolInfo& symbol : machine.symbols) {
        const size_t index = looks.size();
        SSymbolLook& look = looks.emplace_back();
        // A skipped row keeps its blank look, so that looks[i] still belongs to row i.
        if (!symbol.art || (machine.HasWildReel() && index == 0))
            continue;
        // The paytable is asked for index + 1, so row 0 is symbol 1. Colors and motions repeat by
        // row: row 9 gets green (9 % 7 = 2) and "bounce pulse" (9 % 4 = 1).
        look = {.color = ParseColor(kColors[index % std::size(kColors)]),
                .label = FeatureLabel(*(*machine.model)->GetPaytable(), int(index) + 1),
                .shape = theme.tile,
                .motion = kMotions[index % std::size(kMotions)]};

        const std::string key = RecipeKey(symbol);
        const auto* letter = std::ranges::find(kLetters, std::string_view(symbol.name), &SLetter::name);
        if (!look.label.empty()) {
            look.rank = SSymbolLook::kFeature;
        } else if (letter != std::end(kLetters) && !HasOwnSubject(entries[key])) {
            look.rank = SSymbolLook::kLetter;
            look.text = letter->text;
            look.color = ParseColor(letter->color);
            if (!theme.trim.empty())
                look.emoji = {theme.trim[index % theme.trim.size()]};
        } else { // the tables list the pictures from the highest pay down
            // Counts pictures only, not features or letters: the first two are top, the next three
            // middle and the rest low.
            look.rank = pictures < kTopSymbols     ? SSymbolLook::kTop
                        : pictures < kTiledSymbols ? SSymbolLook::kMiddle
                                                   : SSymbolLook::kLow;
            ++pictures;
        }
        // Relies on kLow and kLetter being the last ranks. It comes before the entry is read, so a
        // recipe can still ask for a shape.
        if (look.rank >= SSymbolLook::kLow)
            look.shape = "none";
        // A letter can do without an entry, since its text is already set; other symbols must have
        // one.
        look = ReadSymbolLook(look.rank == SSymbolLook::kLetter ? entries[key] : entries.Need(key), look);
        if (look.emoji.empty() && look.text.empty() && !look.layers)
            entries[key].Fail("needs a pictogram, a text or layers");
    }
    return looks;
}

} // namespace bake
