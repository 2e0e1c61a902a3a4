/*
 * Builds menu buttons from nodes, files or sheet frames, and gives them a pulse and captions. The
 * creators that take names load their pictures and end in the one that takes three nodes.
 * m_bouncing records that a pulse is wanted, while m_pulse holds the one that is running, so
 * disabling can stop it without forgetting it. Captions are children of the state pictures, so the
 * pictures must be set before setFont.
 */
#include "framework/widgets/JovButton.h"

#include "framework/widgets/JovSprite.h"

namespace act = engine::act;

namespace {

constexpr int kCaptionZ = 1000;
constexpr engine::Vec2 kPressedCaptionOffset{1, -1};
constexpr engine::Color kDisabledCaptionColor{166, 166, 166};

// The loader decides whether names mean files or sheet frames. A selected or disabled picture that
// fails to load is treated like one with no name.
CJovButton* FromNames(CJovSprite* (*load)(const char*), const char* normal, const char* selected, const char* disabled,
                      CJovButton::Callback callback) {
    const auto picture = [load](const char* name) -> engine::Node* { return name ? load(name) : nullptr; };
    engine::Node* resting = picture(normal);
    // A null name is allowed here and gives a button without a resting picture; only a name that
    // fails to load ends the creation.
    if (normal && !resting)
        return nullptr;
    return CJovButton::create(resting, picture(selected), picture(disabled), std::move(callback));
}

} // namespace

CJovButton* CJovButton::create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                               Callback callback) {
    auto* button = engine::make<CJovButton>();
    button->setImages(normal, selected, disabled);
    button->setCallback(std::move(callback));
    return button;
}

CJovButton* CJovButton::create(engine::Node* normal, engine::Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

CJovButton* CJovButton::create(const char* normal, const char* selected, const char* disabled, Callback callback) {
    return FromNames(CJovSprite::createWithSpriteFrameName, normal, selected, disabled, std::move(callback));
}

CJovButton* CJovButton::create(const char* normal, const char* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

CJovButton* CJovButton::createWithFile(const char* normal, const char* selected, const char* disabled,
                                       Callback callback) {
    return FromNames(CJovSprite::create, normal, selected, disabled, std::move(callback));
}

CJovButton* CJovButton::createWithFile(const char* normal, const char* selected, Callback callback) {
    return createWithFile(normal, selected, nullptr, std::move(callback));
}

CJovButton* CJovButton::createWithSheet(const char* sheet, const char* normal, const char* selected,
                                        const char* disabled, Callback callback) {
    // A null sheet skips the loading, for frames that are already available.
    if (sheet)
        engine::Sheet::load(sheet);
    return create(normal, selected, disabled, std::move(callback));
}

CJovButton* CJovButton::createWithSheet(const char* sheet, const char* normal, const char* selected,
                                        Callback callback) {
    return createWithSheet(sheet, normal, selected, nullptr, std::move(callback));
}

void CJovButton::setBouncing(bool on) {
    m_bouncing = on;
    SetPulsing(on);
}

// Leaves m_bouncing alone, so that enabling the button again restarts the pulse.
void CJovButton::setEnabled(bool enabled) {
    if (m_bouncing)
        SetPulsing(enabled);
    MenuItem::setEnabled(enabled);
}

void CJovButton::SetPulsing(bool on) {
    // Without this check a second start would run two scale actions at once, and a stop with no
    // pulse would use a null m_pulse.
    if (on == isBouncing())
        return;
    if (on) {
        // The targets are worked out here, once, which is why later changes of scale or time wait
        // for the next start. A factor of 0.95 on a resting scale of 2 gives 1.9.
        const auto scaleBy = [this](engine::Vec2 factor) {
            return act::scaleTo(m_pulseTime, factor.x * m_normalScale.x, factor.y * m_normalScale.y);
        };
        m_pulse = runAction(act::forever(act::sequence({scaleBy(m_lowScale), scaleBy(m_highScale)})));
    } else {
        m_pulse->stop();
        m_pulse.reset();
        // Stopping may catch the button in mid-pulse, so its resting scale is put back.
        setScale(m_normalScale.x, m_normalScale.y);
    }
}

void CJovButton::setBounceScale(float low, float high) {
    setBounceScaleX(low, high);
    setBounceScaleY(low, high);
}

void CJovButton::setBounceScaleX(float low, float high) {
    m_lowScale.x = low;
    m_highScale.x = high;
}

void CJovButton::setBounceScaleY(float low, float high) {
    m_lowScale.y = low;
    m_highScale.y = high;
}

bool CJovButton::setFont(const char* fontFile) {
    // The same font again keeps the present captions.
    if (fontFile && m_font == fontFile)
        return true;
    for (engine::Label* caption : m_captions)
        caption->removeFromParent();
    m_captions.clear();
    m_font = fontFile ? fontFile : "";
    if (!fontFile)
        return true;

    const bool made = AddCaption(normalImage(), {}, engine::kWhite) &&
                      AddCaption(selectedImage(), kPressedCaptionOffset, engine::kWhite) &&
                      AddCaption(disabledImage(), {}, kDisabledCaptionColor);
    // Forgetting the name lets a later call with the same font try again, instead of returning
    // early above.
    if (!made)
        m_font.clear();
    return made;
}

// A missing picture needs no caption and counts as success, so a button without a disabled picture
// can still take a font.
bool CJovButton::AddCaption(engine::Node* image, engine::Vec2 offset, engine::Color tone) {
    if (!image)
        return true;
    engine::Label* caption = engine::Label::create(m_text, m_font, engine::Alignment::Centre);
    if (!caption)
        return false;
    // The centre is that of the button, not of the picture that carries the caption.
    caption->setPosition(contentSize().centre() + offset);
    caption->setColor(tone);
    image->addChild(caption, kCaptionZ);
    m_captions.emplace_back(caption);
    return true;
}

void CJovButton::setText(const char* text) {
    // The text is kept even without captions, so setText and setFont may be called in either
    // order.
    m_text = text ? text : "";
    for (engine::Label* caption : m_captions)
        caption->setText(m_text);
}
