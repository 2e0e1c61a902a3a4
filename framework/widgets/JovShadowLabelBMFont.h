// A label with a drop shadow. It has no size of its own, so its text is centred on its position whatever its anchor.
#pragma once

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

class CJovShadowLabelBMFont : public engine::Sprite {
public:
    // White on black. Null without a text or a font that loads.
    static CJovShadowLabelBMFont* create(const char* text, const char* font);

    CJovShadowLabelBMFont(engine::Label& label, engine::Label& shadow);

    virtual void setString(const char* text) { setString(text, true); }
    // The engine lays a text out as it is set, so `update` changes nothing.
    virtual void setString(const char* text, bool update);
    const std::string& getString() const { return m_label->text(); }

    void setColor(engine::Color tone) override { m_label->setColor(tone); }
    virtual void setShadowColor(engine::Color tone) { m_shadow->setColor(tone); }
    virtual void setShadowOffset(engine::Vec2 offset) { m_shadow->setPosition(offset); }
    virtual void setAlignment(engine::Alignment alignment);

private:
    engine::RefPtr<engine::Label> m_label;
    engine::RefPtr<engine::Label> m_shadow;
};
