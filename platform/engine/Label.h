// UTF-8 text in a bitmap font, on one line or several. It is anchored at its centre, and its content size is
// that of the text. Characters that the font lacks are left out.
#pragma once

#include "platform/engine/Font.h"
#include "platform/engine/Node.h"

namespace engine {

// How the lines stand against the longest one.
enum class Alignment { Left, Centre, Right };

class Label : public Node {
public:
    explicit Label(Font& font);

    // Null when the font is missing or damaged.
    static Label* create(std::string_view text, std::string_view fontFile, Alignment alignment = Alignment::Left);

    const std::string& text() const { return m_text; }

    // Costs nothing when the text is the same, and allocates only for a text longer than any before.
    void setText(std::string_view text);

    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment) { m_alignment = alignment; }

protected:
    void draw(Renderer& renderer) override;

private:
    float widthOf(std::string_view line) const;

    RefPtr<Font> m_font;
    std::string m_text;
    Alignment m_alignment = Alignment::Left;
};

} // namespace engine
