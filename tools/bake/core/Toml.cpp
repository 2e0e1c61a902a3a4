// CValue::ParseToml, apart because the TOML library is slow to compile.
#include "tools/bake/core/Value.h"
#include "tools/bake/paint/Error.h"

#include <toml++/toml.h>

namespace bake {

struct STomlReader {
    // Copies a node and all below it into values of our own, so nothing refers to the parsed
    // document afterwards. Integers and fractions alike become doubles.
    static CValue Read(const toml::node& node) {
        CValue value;
        if (const toml::table* table = node.as_table()) {
            value = ReadTable(*table);
        } else if (const toml::array* array = node.as_array()) {
            value = CValue(CValue::kList);
            for (const toml::node& item : *array)
                value.Append(Read(item));
        } else if (node.is_boolean()) {
            value = CValue(CValue::kFlag);
            value.m_number = node.value_or(false);
        } else {
            value = node.is_number() ? CValue(node.value_or(0.0)) : CValue(node.value_or(std::string()));
        }
        // Comes last, because the assignments above replace the whole value, its line included.
        value.m_line = int(node.source().begin.line);
        return value;
    }

    // The library sorts a table's keys, but a layer's first key says what the layer is.
    static CValue ReadTable(const toml::table& table) {
        // Pointers to the members are sorted by their position in the source. Set appends new keys
        // at the end, so the finished table keeps the order in which the recipe was written.
        std::vector<std::pair<std::string_view, const toml::node*>> members;
        for (const auto& [key, member] : table)
            members.emplace_back(key.str(), &member);
        std::ranges::stable_sort(members,
                                 [](auto& a, auto& b) { return a.second->source().begin < b.second->source().begin; });
        CValue value(CValue::kTable);
        for (const auto& [key, member] : members)
            value.Set(key, Read(*member));
        return value;
    }
};

// The parsed table is a temporary that lasts until Read has returned. Syntax errors are rethrown
// as the baker's own kind, with the line in front.
CValue CValue::ParseToml(std::string_view toml) {
    try {
        return STomlReader::Read(toml::parse(toml));
    } catch (const toml::parse_error& error) {
        throw CBakeError("line " + std::to_string(error.source().begin.line) + ": " + std::string(error.description()));
    }
}

} // namespace bake
