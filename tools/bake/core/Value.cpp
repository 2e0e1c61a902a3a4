/*
 * Holds a recipe as a tree of values and converts them on demand to numbers, texts, colours,
 * brushes and points. A conversion that does not suit the value's type throws an error naming its
 * line and key. Looking up a key marks it as read, so that CheckAllRead can afterwards report keys
 * that nobody asked for, such as misspelt ones. That check is therefore only meaningful once all
 * lookups are done.
 */
#include "tools/bake/core/Value.h"

#include "tools/bake/core/Formula.h"
#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/Noise.h"

#include <bit>
#include <iomanip>
#include <sstream>

namespace bake {

// An absent key gives a shared empty value instead of an error, so optional keys can be looked up
// in a chain.
const CValue& CValue::operator[](std::string_view key) const {
    static const CValue none;
    if (m_type != kTable && m_type != kNone)
        Fail("must be a table");
    for (const CValue& member : m_items)
        if (member.m_key == key) {
            if (!member.m_read)
                member.m_read = true;
            return member;
        }
    return none;
}

const CValue& CValue::Need(std::string_view key) const {
    const CValue& member = (*this)[key];
    if (!member)
        Fail("needs the key \"" + std::string(key) + "\"");
    return member;
}

// A single value passes for a list of one, so recipes may leave out the brackets. The span points
// into this value and must not outlive it.
std::span<const CValue> CValue::Items() const {
    return m_type == kNone || m_type == kList || m_type == kTable ? std::span(m_items) : std::span(this, 1);
}

// The fallback serves only for an absent value; one of the wrong type is still an error.
bool CValue::Flag(bool fallback) const {
    if (*this && m_type != kFlag)
        Fail("must be true or false");
    return *this ? m_number != 0 : fallback;
}

// A text is worked out as a formula without variables, so "2 * 3" gives 6.
double CValue::Number() const {
    if (m_type == kText)
        return Evaluate(m_text);
    if (m_type != kNumber)
        Fail("must be a number");
    return m_number;
}

std::string CValue::Text() const {
    // Fifteen digits print 0.1 as "0.1" and 3 as "3", without rounding noise or trailing zeros.
    if (m_type == kNumber)
        return (std::ostringstream() << std::setprecision(15) << m_number).str();
    if (m_type != kText)
        Fail("must be a text");
    return m_text;
}

std::vector<std::string> CValue::Texts() const {
    std::vector<std::string> texts;
    for (const CValue& item : Items())
        texts.push_back(item.Text());
    return texts;
}

SColor CValue::Color() const {
    return ParseColor(Text());
}

// Takes a list or a text split at spaces. "radial white black" has a leading style word, so its
// colours start at the second word; "white black" has none and runs vertically from the first.
SBrush CValue::Brush(const SBrush& fallback) const {
    if (!*this)
        return fallback;
    const std::vector<std::string> words = m_type == kList ? Texts() : Words(Text());
    if (words.empty())
        Fail("names no colour");
    const auto stops = [&](size_t first) {
        std::vector<SStop> colors;
        for (size_t i = first; i < words.size(); ++i)
            colors.push_back(ParseColor(words[i]));
        return colors;
    };
    // Has to come before the styles: past this point there are at least two words, so words[1]
    // exists.
    if (words.size() == 1)
        return ParseColor(words[0]);
    if (words[0] == "metal")
        return Metal(ParseColor(words[1]));
    if (words[0] == "shaded")
        return Shaded(ParseColor(words[1]));
    if (words[0] == "radial")
        return Radial(stops(1), {0.5, 0.5}, 0.65);
    if (words[0] == "across")
        return Horizontal(stops(1));
    return words[0] == "diagonal" ? Diagonal(stops(1)) : Vertical(stops(0));
}

// With one number, front and back are the same item, so 5 gives (5, 5).
SPoint CValue::Point(SPoint fallback) const {
    if (Items().size() > 2)
        Fail("must be one number or two");
    return Items().empty() ? fallback : SPoint{Items().front().Number(), Items().back().Number()};
}

void CValue::Fail(const std::string& problem) const {
    const std::string place = m_line ? "line " + std::to_string(m_line) + ": " : "";
    throw CBakeError(place + (m_key.empty() ? "this" : '"' + m_key + '"') + " " + problem);
}

// Only members of tables can be unknown keys. Items of a list are not checked themselves, but the
// tables inside them are.
void CValue::CheckAllRead() const {
    for (const CValue& item : m_items) {
        if (m_type == kTable && !item.m_read)
            item.Fail("is not a known key here");
        item.CheckAllRead();
    }
}

void CValue::MarkAllRead() const {
    m_read = true;
    for (const CValue& item : m_items)
        item.MarkAllRead();
}

// The rotation and multiplication make the order of items count. Line numbers and read marks are
// left out, so moving a recipe's text up or down does not change its digest.
uint64_t CValue::Digest() const {
    const auto mix = [](uint64_t hash, uint64_t more) { return std::rotl(hash, 23) * 0x9e3779b97f4a7c15 + more; };
    uint64_t hash = mix(mix(Hash(m_key), Hash(m_text)), m_type);
    hash = mix(hash, std::bit_cast<uint64_t>(m_number));
    for (const CValue& item : m_items)
        hash = mix(hash, item.Digest());
    return hash;
}

// Turns this value into a table if it was none. A replaced member keeps its position, and the new
// one counts as unread until it is looked up.
void CValue::Set(std::string_view key, CValue value) {
    m_type = kTable;
    value.m_key = key;
    value.m_read = false;
    const auto found = std::ranges::find(m_items, key, &CValue::m_key);
    if (found == m_items.end())
        m_items.push_back(std::move(value));
    else
        *found = std::move(value);
}

// Removes the member and hands it over with its key and line intact, so later errors still name
// the right place.
CValue CValue::Take(std::string_view key) {
    const auto found = std::ranges::find(m_items, key, &CValue::m_key);
    if (found == m_items.end())
        return {};
    CValue taken = std::move(*found);
    m_items.erase(found);
    return taken;
}

// Takes over the other's content but keeps its own key, line and read mark. The argument is a
// copy, so it may come from inside this very value.
void CValue::Become(CValue other) {
    other.m_key = m_key;
    other.m_line = m_line;
    other.m_read = m_read;
    *this = std::move(other);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string Lower(std::string text) {
    // The character goes in as unsigned because tolower is undefined for negative values, which a
    // signed char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

} // namespace bake
