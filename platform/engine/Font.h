// Bitmap fonts, from text BMFont files with one page.
#pragma once

#include "platform/engine/Texture.h"

namespace engine {

class Font : public Ref {
public:
    struct Glyph {
        char32_t code = 0;
        Rect rect;   // in pixels from the texture's top left
        Vec2 offset; // from the pen at the top of the line, y downward
        float advance = 0;
    };

    // The shared font of a file. Null when it, or its page, is missing or damaged.
    static Font* load(std::string_view file);

    // Drops the fonts that no label uses.
    static void purgeCache();

    const Glyph* glyph(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;
    float lineHeight() const { return m_lineHeight; }
    Texture& texture() const { return *m_texture; }

private:
    struct Kerning {
        std::pair<char32_t, char32_t> pair;
        float amount;
    };

    bool parse(std::string_view text, std::string_view folder);

    RefPtr<Texture> m_texture;
    float m_lineHeight = 0;
    std::vector<Glyph> m_glyphs;     // sorted
    std::vector<Kerning> m_kernings; // sorted
};

} // namespace engine
