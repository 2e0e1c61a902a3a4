/*
 * Measures and draws text in a bitmap font. Setting the text walks its lines and glyphs to find
 * the content size, and drawing walks them again to place each glyph inside it. Both use the same
 * helpers, so a line's measured and drawn widths agree.
 */
#include "platform/engine/Label.h"

#include "platform/engine/Renderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Room for the counters and messages that change while the game runs.
constexpr size_t kReservedText = 63;

// Takes one UTF-8 character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: none for ASCII, 2 to 4 for longer characters. A stray
    // continuation byte has one and is returned as it is.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4)
        return lead;
    // For 0xC3 0xA9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9. A sequence cut short stops
    // before the first byte that does not continue it.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length && !text.empty() && (text.front() & 0xC0) == 0x80; ++i) {
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

template <class Visit>
void forEachLine(std::string_view text, Visit visit) {
    // After the last line `end` is npos, and npos + 1 wraps to 0, so nothing is removed and the
    // loop ends. An empty text still gives one empty line.
    for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find('\n');
        visit(text.substr(0, end));
    }
}

// Gives each glyph of a line with its pen position, and answers the line's width.
template <class Visit>
float forEachGlyph(const Font& font, std::string_view line, Visit visit) {
    float pen = 0;
    char32_t previous = 0;
    while (!line.empty()) {
        const Font::Glyph* glyph = font.glyph(takeCharacter(line));
        if (!glyph)
            continue;
        // Characters without a glyph leave `previous` alone, so their neighbours are kerned as a
        // pair.
        pen += font.kerning(std::exchange(previous, glyph->code), glyph->code);
        visit(*glyph, pen);
        pen += glyph->advance;
    }
    return pen;
}

} // namespace

Label::Label(Font& font) : m_font(&font) {
    setAnchor({0.5f, 0.5f});
    m_text.reserve(kReservedText);
}

Label* Label::create(std::string_view text, std::string_view fontFile, Alignment alignment) {
    Font* font = Font::load(fontFile);
    if (!font)
        return nullptr;
    Label* label = make<Label>(*font);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

void Label::setText(std::string_view text) {
    if (text == m_text)
        return;
    m_text = text;
    Size size;
    // Without this check, the one empty line that forEachLine gives would add a line's height.
    if (!m_text.empty()) {
        forEachLine(m_text, [&](std::string_view line) {
            size.width = std::max(size.width, widthOf(line));
            size.height += m_font->lineHeight();
        });
    }
    setContentSize(size);
}

float Label::widthOf(std::string_view line) const {
    return forEachGlyph(*m_font, line, [](const Font::Glyph&, float) {});
}

void Label::draw(Renderer& renderer) {
    float top = contentSize().height;
    forEachLine(m_text, [&](std::string_view line) {
        // In a label 100 wide, a line of 61 leaves 39: centred it starts at 19, right-aligned at
        // 39.
        const float slack = m_alignment == Alignment::Left ? 0 : contentSize().width - widthOf(line);
        const float left = m_alignment == Alignment::Centre ? std::floor(slack / 2) : slack;
        forEachGlyph(*m_font, line, [&](const Font::Glyph& glyph, float pen) {
            const Rect& source = glyph.rect;
            // Here y points up, but the glyph's offset counts down from the line's top: with top
            // 20, offset 4 and height 10 it spans 6 to 16.
            const Rect place{left + pen + glyph.offset.x, top - glyph.offset.y - source.height, source.width,
                             source.height};
            renderer.drawTexture(m_font->texture(), source, place, tint());
        });
        top -= m_font->lineHeight();
    });
}

} // namespace engine
