/*
 * Evaluates a formula while reading it, by recursive descent and without building a tree. Sums are
 * made of products, products of factors, and a factor may be a bracket that holds sums again,
 * which gives the usual precedence. All methods share the unread rest of the text and shorten it
 * from the front. Any failure throws an error that quotes the whole formula.
 */
#include "tools/bake/core/Formula.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/Geometry.h"

#include <charconv>
#include <string>

namespace bake {
namespace {

class CParser {
public:
    CParser(std::string_view formula, const Variables& variables)
        : m_formula(formula), m_rest(formula), m_variables(variables) {}

    // The whole text has to be used up, so "2 3" fails. A division by zero is caught here as well,
    // as its result is not finite.
    double Whole() {
        const double value = Sum();
        Require(m_rest.empty() && std::isfinite(value));
        return value;
    }

private:
    void Require(bool condition) const {
        if (!condition)
            throw CBakeError("\"" + std::string(m_formula) + "\" is not a number or a formula");
    }

    // Spaces are dropped even when the symbol does not follow, so callers may try one symbol after
    // another.
    bool Skip(char symbol) {
        while (m_rest.starts_with(' '))
            m_rest.remove_prefix(1);
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found);
        return found;
    }

    // The loop groups from the left: "7 - 2 - 1" is 4, not 6.
    double Sum() {
        for (double value = Product();;) {
            if (Skip('+'))
                value += Product();
            else if (Skip('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Skip('*'))
                value *= Factor();
            else if (Skip('/'))
                value /= Factor();
            else if (Skip('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    // The minus is tried first, which also clears spaces before a name or number. Names consist of
    // lowercase letters only; one followed by a bracket is a function, otherwise a variable, which
    // must be known.
    double Factor() {
        if (Skip('-'))
            return -Factor();
        const std::string_view name = m_rest.substr(0, m_rest.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        m_rest.remove_prefix(name.size());
        if (Skip('('))
            return Call(name);
        if (!name.empty()) {
            const std::optional<double> value = m_variables ? m_variables(name) : std::nullopt;
            Require(value.has_value());
            return *value;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), value);
        Require(error == std::errc());
        m_rest.remove_prefix(end - m_rest.begin());
        return value;
    }

    // An empty name stands for plain brackets. A missing second argument repeats the first, so
    // "min(3)" is 3. The name is checked only after the arguments have been read.
    double Call(std::string_view name) {
        const double first = Sum(), second = Skip(',') ? Sum() : first;
        Require(Skip(')'));
        if (name == "sin" || name == "cos")
            return name == "sin" ? std::sin(Radians(first)) : std::cos(Radians(first));
        if (name == "min" || name == "max")
            return name == "min" ? std::min(first, second) : std::max(first, second);
        if (name == "abs" || name == "floor")
            return name == "abs" ? std::abs(first) : std::floor(first);
        Require(name.empty());
        return first;
    }

    std::string_view m_formula, m_rest;
    // Only a reference, so the function must outlive the parser; Evaluate keeps the parser no
    // longer than one expression.
    const Variables& m_variables;
};

} // namespace

double Evaluate(std::string_view formula, const Variables& variables) {
    return CParser(formula, variables).Whole();
}

} // namespace bake
