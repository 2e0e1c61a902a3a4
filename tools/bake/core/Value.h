// A value of a recipe. Tables remember which keys were asked for, so that a misspelt key can be reported.
#pragma once

#include "tools/bake/paint/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bake {

class CValue {
public:
    enum eType { kNone, kFlag, kNumber, kText, kList, kTable };

    CValue() = default;
    explicit CValue(eType type) : m_type(type) {}
    explicit CValue(double number) : m_type(kNumber), m_number(number) {}
    explicit CValue(std::string text) : m_type(kText), m_text(std::move(text)) {}

    static CValue ParseToml(std::string_view toml);

    eType Type() const { return m_type; }
    explicit operator bool() const { return m_type != kNone; }
    const std::string& Key() const { return m_key; }
    int Line() const { return m_line; }

    // A member of a table; a value of type kNone where there is none.
    const CValue& operator[](std::string_view key) const;
    const CValue& Need(std::string_view key) const;
    // The items of a list or the members of a table, as written. Any other value is a list of itself alone.
    std::span<const CValue> Items() const;

    // Each fails on a value of another type. The fallback stands in for a missing one.
    bool Flag(bool fallback = false) const;
    double Number() const; // a text is worked out as a formula
    double Number(double fallback) const { return *this ? Number() : fallback; }
    int Integer(int fallback) const { return int(std::lround(Number(fallback))); }
    std::string Text() const;
    std::string Text(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }
    std::vector<std::string> Texts() const;
    SColor Color() const;
    SColor Color(SColor fallback) const { return *this ? Color() : fallback; }
    // A colour, a list of colours from top to bottom, or "metal gold", "shaded red", "radial a b", "across a b".
    SBrush Brush(const SBrush& fallback) const;
    SPoint Point(SPoint fallback = {}) const; // [x, y], or one number for both

    [[noreturn]] void Fail(const std::string& problem) const;
    // Fails on the first key, at any depth, that nothing has asked for.
    void CheckAllRead() const;
    void MarkAllRead() const;
    // Changes whenever the content does, wherever in its file it stands.
    uint64_t Digest() const;

    void Append(CValue item) { m_items.push_back(std::move(item)); }
    void Set(std::string_view key, CValue value);
    CValue Take(std::string_view key);
    std::span<CValue> MutableItems() { return m_items; }
    // Takes the other's content, and keeps its own key and line.
    void Become(CValue other);

private:
    friend struct STomlReader;

    eType m_type = kNone;
    double m_number = 0;
    std::string m_text;
    std::vector<CValue> m_items;
    std::string m_key;
    int m_line = 0;
    mutable bool m_read = false;
};

std::vector<std::string> Words(std::string_view text);
std::string Lower(std::string text);
std::string Upper(std::string text);

} // namespace bake
