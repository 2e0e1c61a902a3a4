/*
 * Turns the text of a font file into glyph and kerning tables that are searched by halving. On a
 * cache miss, the callback in load parses the bytes line by line, while Line extracts fields and
 * records whether one was absent or malformed. Only a complete description is sorted and gets its
 * texture; otherwise the callback returns null. Both lookups depend on that sorting.
 */
#include "platform/engine/Font.h"

#include "platform/engine/Cache.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

// One line of the file: a word, then fields such as `x=12`.
struct Line {
    std::string_view text;
    // Once false it stays false, so parse can read several fields and check once for the line.
    bool whole = true;

    // The rest of the line from the field's value on.
    std::string_view field(std::string_view name) {
        // Starting at 1 keeps `at - 1` inside the text. A hit needs a space before it and '='
        // after it: looking for "x" passes over "xoffset=12" and "max=3".
        for (size_t at = text.find(name, 1); at != std::string_view::npos; at = text.find(name, at + 1)) {
            const std::string_view rest = text.substr(at + name.size());
            if (text[at - 1] == ' ' && rest.starts_with('='))
                return rest.substr(1);
        }
        whole = false;
        return {};
    }

    int integer(std::string_view name) {
        const std::string_view value = field(name);
        int result = 0;
        // Conversion stops at the first character that isn't part of the number, so "12 y=7" gives
        // 12. A missing field is an empty range, which is an error and leaves 0.
        whole &= std::from_chars(value.data(), value.data() + value.size(), result).ec == std::errc();
        return result;
    }

    float length(std::string_view name) { return float(integer(name)); }
    char32_t code(std::string_view name) { return char32_t(integer(name)); }

    std::string_view quoted(std::string_view name) {
        const std::string_view value = field(name);
        const size_t close = value.find('"', 1);
        whole &= value.starts_with('"') && close != std::string_view::npos;
        // Only the closing quote ends the value, so spaces in it survive. Testing `whole` first
        // keeps substr from starting beyond an empty value.
        return whole ? value.substr(1, close - 1) : std::string_view();
    }
};

} // namespace

Font* Font::load(std::string_view file) {
    return loadCached<Font>(file, [file](const Bytes& bytes) {
        Font* font = make<Font>();
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return font->parse(text, folderOf(file)) ? font : nullptr;
    });
}

void Font::purgeCache() {
    purgeUnused<Font>();
}

bool Font::parse(std::string_view text, std::string_view folder) {
    std::string_view page;
    // Without a "chars" line, at least one glyph is still required.
    int glyphsPromised = 1;
    while (!text.empty()) {
        Line line{text.substr(0, text.find('\n'))};
        // The last line may lack its newline; the minimum then stops the removal at the end of the
        // text.
        text.remove_prefix(std::min(line.text.size() + 1, text.size()));

        // The space belongs to each keyword: it keeps "char " from matching a "chars " line.
        if (line.text.starts_with("common ")) {
            m_lineHeight = line.length("lineHeight");
        } else if (line.text.starts_with("page ")) {
            page = line.quoted("file");
        } else if (line.text.starts_with("chars ")) {
            glyphsPromised = line.integer("count");
        } else if (line.text.starts_with("char ")) {
            m_glyphs.push_back({line.code("id"),
                                {line.length("x"), line.length("y"), line.length("width"), line.length("height")},
                                {line.length("xoffset"), line.length("yoffset")},
                                line.length("xadvance")});
        } else if (line.text.starts_with("kerning ")) {
            m_kernings.push_back({{line.code("first"), line.code("second")}, line.length("amount")});
        }
        if (!line.whole)
            return false;
    }
    // Fewer glyphs than promised points to a file cut short; more are accepted.
    if (m_lineHeight <= 0 || page.empty() || std::ssize(m_glyphs) < glyphsPromised)
        return false;

    std::ranges::sort(m_glyphs, {}, &Glyph::code);
    std::ranges::sort(m_kernings, {}, &Kerning::pair);
    // A folder in the page's name is replaced by that of the font file.
    m_texture = Texture::load(std::string(folder).append(page.substr(folderOf(page).size())));
    return m_texture;
}

const Font::Glyph* Font::glyph(char32_t code) const {
    const auto found = std::ranges::lower_bound(m_glyphs, code, {}, &Glyph::code);
    // The search finds the first code not below the wanted one, which may be a different glyph,
    // hence the comparison.
    return found != m_glyphs.end() && found->code == code ? &*found : nullptr;
}

float Font::kerning(char32_t first, char32_t second) const {
    const std::pair pair{first, second};
    // Pairs compare by first code, then second, as in the sort. Order matters: A before V is a
    // different entry from V before A.
    const auto found = std::ranges::lower_bound(m_kernings, pair, {}, &Kerning::pair);
    return found != m_kernings.end() && found->pair == pair ? found->amount : 0;
}

} // namespace engine
