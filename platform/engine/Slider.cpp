/*
 * Turns touches into a value and lays out the thumb and progress picture to match. A touch is
 * brought into the slider's own space, mixed into the range and given to setValue, which clamps it
 * and goes on only when it changed. Changes of value or range both end in layOut.
 */
#include "platform/engine/Slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(Sprite& track, Sprite& progress, Sprite& thumb) : m_progress(progress), m_thumb(thumb) {
    setPlacedByCorner(false);
    setContentSize(track.contentSize());
    for (Sprite* bar : {&track, &progress}) {
        // Anchored at the left edge, so that cropping the progress picture moves only its right
        // end.
        bar->setAnchor({0, 0.5f});
        bar->setPosition({0, contentSize().centre().y});
        addChild(bar);
    }
    addChild(&thumb);
    layOut();
    enableTouches();
}

Slider* Slider::create(std::string_view track, std::string_view progress, std::string_view thumb) {
    Sprite* sprites[] = {Sprite::create(track), Sprite::create(progress), Sprite::create(thumb)};
    if (std::ranges::count(sprites, nullptr) > 0)
        return nullptr;
    return make<Slider>(*sprites[0], *sprites[1], *sprites[2]);
}

void Slider::setRange(float minimum, float maximum) {
    m_minimum = minimum;
    // A maximum below the minimum would break std::clamp, so the range shrinks to one value.
    m_maximum = std::max(minimum, maximum);
    m_value = std::clamp(m_value, m_minimum, m_maximum);
    layOut();
}

void Slider::setValue(float value) {
    value = std::clamp(value, m_minimum, m_maximum);
    // Stored before the callback runs, so value() is already current there.
    if (std::exchange(m_value, value) == value)
        return;
    layOut();
    if (m_callback)
        m_callback(value);
}

void Slider::layOut() {
    // Avoids a division by zero in an empty range. Value 15 in 10 to 20 gives 0.5, the middle of
    // the track.
    const float fraction = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    const Size progress = m_progress.texture()->size();
    m_progress.setTextureRect({0, 0, progress.width * fraction, progress.height});
    m_thumb.setPosition({contentSize().width * fraction, contentSize().centre().y});
}

bool Slider::touchBegan(const Touch& touch) {
    if (!m_enabled || !isShown())
        return false;
    // Anywhere that the thumb can be.
    const Size thumb = m_thumb.contentSize();
    const float height = std::max(thumb.height, contentSize().height);
    // A 200 by 10 track with a 30 by 40 thumb is reached from (-15, -15), 230 wide and 40 high.
    const Rect reach{-thumb.width / 2, (contentSize().height - height) / 2, contentSize().width + thumb.width, height};
    if (!reach.contains(toWorld().inverse()(touch.location)))
        return false;
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    // Beyond the ends this leaves the range, and setValue clamps it.
    if (m_enabled)
        setValue(mix(m_minimum, m_maximum, toWorld().inverse()(touch.location).x / contentSize().width));
}

} // namespace engine
