/*
 * Turns brief recipe entries into plain ones by recursion. An entry is first multiplied by its
 * family; then each member merges in the templates it uses, has its {variables} filled in, and
 * sends its layers through the same steps with the variables gathered so far. Variables pass only
 * downwards: each member works on its own copy, so nothing set in one reaches its siblings.
 * Nesting and chains of templates are both bounded, so a template that uses itself ends in an
 * error and not in endless recursion.
 */
#include "tools/bake/recipe/Expand.h"

#include "tools/bake/core/Formula.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 16;

// A format other than upper and lower is a width to fill with zeros, and may be a formula: 7 under
// "3" gives 007. Longer text stays whole, as the min keeps the unsigned subtraction from wrapping.
std::string Formatted(const CValue& value, const std::string& format) {
    const std::string text = value.Text();
    if (format == "upper" || format == "lower")
        return format == "upper" ? Upper(text) : Lower(text);
    const size_t width = format.empty() ? 0 : size_t(Evaluate(format));
    return std::string(width - std::min(width, text.size()), '0') + text;
}

// A text that is one {variable} and no more becomes that variable's value, of whatever type.
void Substitute(CValue& value, const CValue& variables) {
    for (CValue& item : value.MutableItems())
        Substitute(item, variables);
    if (value.Type() != CValue::kText)
        return;
    std::string text = value.Text();
    for (size_t open = 0; (open = text.find('{', open)) != text.npos;) {
        const size_t close = text.find('}', open);
        const std::string field = text.substr(open + 1, close - open - 1), name = field.substr(0, field.find(':'));
        const CValue& variable = variables[name];
        if (!variable || close == text.npos)
            value.Fail("uses {" + field + "}, which has no value");
        // Only a bare name comes this way. With a format, as in {n:3}, the result stays text.
        if (text == "{" + name + "}")
            return value.Become(variable);
        const std::string filling = Formatted(variable, field.substr(std::min(field.size(), name.size() + 1)));
        text.replace(open, close - open + 1, filling);
        // Goes on behind the filling, so braces inside a variable's value are not filled in again.
        open += filling.size();
    }
    value.Become(CValue(text));
}

// A list, a range such as "1..20", or words.
std::vector<CValue> Choices(const CValue& axis) {
    if (axis.Type() == CValue::kList)
        return {axis.Items().begin(), axis.Items().end()};
    const std::string text = axis.Text();
    std::vector<CValue> choices;
    if (const size_t dots = text.find(".."); dots != text.npos) {
        // Both ends count: 1..3 gives 1, 2 and 3. A range that runs down, such as 3..1, gives no
        // choice, and so its family has no members.
        for (double number = Evaluate(text.substr(0, dots)); number <= Evaluate(text.substr(dots + 2)); ++number)
            choices.emplace_back(number);
    } else {
        for (std::string& word : Words(text))
            choices.emplace_back(std::move(word));
    }
    return choices;
}

// The variables of each member. A table of several axes gives every combination.
std::vector<CValue> Family(CValue each, const CValue& variables) {
    // One starting member gives the first axis something to multiply. The last axis varies
    // fastest: a = "1..2" with b = "x y" gives 1x, 1y, 2x and 2y.
    std::vector<CValue> members{variables};
    if (!each)
        return members;
    // Comes before the axes are read, so a range may end at an outer variable.
    Substitute(each, variables);
    const bool named = each.Type() == CValue::kTable;
    for (const CValue& axis : named ? each.Items() : std::span<const CValue>(&each, 1)) {
        std::vector<CValue> combined;
        for (const CValue& member : members)
            for (const CValue& choice : Choices(axis)) {
                CValue& next = combined.emplace_back(choice.Type() == CValue::kTable ? Merged(member, choice) : member);
                next.Set(named ? axis.Key() : "it", choice);
                // Counted afresh on each axis, so the last one leaves i from 0 and n from 1 over
                // the whole family: 2x above has i = 2 and n = 3.
                next.Set("i", CValue(combined.size() - 1.0));
                next.Set("n", CValue(double(combined.size())));
            }
        members = std::move(combined);
    }
    return members;
}

class CExpander {
public:
    explicit CExpander(const CValue& templates) : m_templates(templates) {}

    std::vector<CValue> Expand(CValue entry, const CValue& outer, int depth) const {
        if (entry.Type() != CValue::kTable || depth > kDeepestNesting)
            entry.Fail(depth > kDeepestNesting ? "uses itself" : "must be a table");
        std::vector<CValue> results;
        const CValue each = entry.Take("each");
        for (CValue variables : Family(each, outer)) {
            CValue result = entry;
            CValue with = result.Take("with");
            // Filled in before the merge, so these values see the outer variables and the
            // family's, but not one another.
            Substitute(with, variables);
            variables = Merged(variables, with);
            // A template can bring a `use` of its own, so this goes on until none is left.
            for (int uses = 0; result["use"]; ++uses) {
                if (uses > kDeepestNesting)
                    entry.Fail("uses itself");
                ApplyTemplate(result, variables);
            }
            // Held back from the filling below, because layers can have families and templates of
            // their own, whose variables have no value yet.
            CValue layers = result.Take("layers");
            Substitute(result, variables);
            if (layers)
                result.Set("layers", ExpandLayers(layers, variables, depth));
            results.push_back(std::move(result));
        }
        return results;
    }

    CValue ExpandLayers(const CValue& layers, const CValue& variables, int depth) const {
        CValue expanded(CValue::kList);
        for (const CValue& layer : layers.Items())
            for (CValue& member : Expand(layer, variables, depth + 1))
                expanded.Append(std::move(member));
        return expanded;
    }

private:
    // The entry's own keys hold over the template's, and its layers go on top of the template's.
    void ApplyTemplate(CValue& entry, CValue& variables) const {
        CValue use = entry.Take("use");
        Substitute(use, variables);
        // A copy, so taking keys out of it leaves the shared templates whole for the next entry.
        CValue base = m_templates[use.Text()];
        if (!base)
            use.Fail("names the template \"" + use.Text() + "\", which does not exist");
        CValue defaults = base.Take("with"), layers = base.Take("layers");
        // A default gives way to a variable that is already set, even one from outside the entry.
        // They are filled in order, so a later default may use an earlier one.
        for (CValue& fallback : defaults.MutableItems())
            if (!variables[fallback.Key()]) {
                Substitute(fallback, variables);
                variables.Set(fallback.Key(), fallback);
            }
        if (layers) {
            const CValue own = entry.Take("layers");
            for (const CValue& layer : own.Items())
                layers.Append(layer);
            base.Set("layers", layers);
        }
        entry.Become(Merged(base, entry));
    }

    const CValue& m_templates;
};

} // namespace

std::vector<CValue> ExpandEntry(const CValue& entry, const CValue& templates, const CValue& variables) {
    return CExpander(templates).Expand(entry, variables, 0);
}

// Stops at each `layers` it meets, since ExpandLayers deals with the layers nested inside.
void ExpandLayersWithin(CValue& value, const CValue& templates, const CValue& variables) {
    for (CValue& item : value.MutableItems()) {
        if (item.Key() == "layers")
            item.Become(CExpander(templates).ExpandLayers(item, variables, 0));
        else
            ExpandLayersWithin(item, templates, variables);
    }
}

// Goes one level deep: a table or list in `over` replaces its namesake in `base` whole.
CValue Merged(CValue base, const CValue& over) {
    for (const CValue& member : over.Items())
        base.Set(member.Key(), member);
    return base;
}

} // namespace bake
