/*
 * Draws a text twice, as a label over a black copy shifted by a scaled offset, and keeps the text
 * and alignment of the two in step.
 */
#include "framework/widgets/JovShadowLabelBMFont.h"

#include "framework/widgets/JovLayout.h"

namespace {
constexpr int kShadowZ = 1;
constexpr int kLabelZ = 2;
constexpr int kShadowOffset = -2;
} // namespace

CJovShadowLabelBMFont* CJovShadowLabelBMFont::create(const char* text, const char* font) {
    if (!text || !font)
        return nullptr;
    engine::Label* label = engine::Label::create(text, font);
    engine::Label* shadow = engine::Label::create(text, font);
    // The other methods use both labels without a null check, so the object is made only when both
    // exist.
    return label && shadow ? engine::make<CJovShadowLabelBMFont>(*label, *shadow) : nullptr;
}

CJovShadowLabelBMFont::CJovShadowLabelBMFont(engine::Label& label, engine::Label& shadow)
    : m_label(&label), m_shadow(&shadow) {
    shadow.setColor(engine::kBlack);
    shadow.setPosition({static_cast<float>(JovScaleX(kShadowOffset)), static_cast<float>(JovScaleY(kShadowOffset))});
    addChild(&shadow, kShadowZ);
    addChild(&label, kLabelZ);
}

void CJovShadowLabelBMFont::setString(const char* text, bool /*update*/) {
    // Null becomes an empty text. The shadow then copies what the label holds, so the two cannot
    // differ.
    m_label->setText(text ? text : "");
    m_shadow->setText(m_label->text());
}

void CJovShadowLabelBMFont::setAlignment(engine::Alignment alignment) {
    m_label->setAlignment(alignment);
    m_shadow->setAlignment(alignment);
}
