// A thumb dragged along a track to choose a value. It has the track's size and is placed by its anchor.
#pragma once

#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"

namespace engine {

class Slider : public Layer {
public:
    using Callback = std::function<void(float value)>;

    Slider(Sprite& track, Sprite& progress, Sprite& thumb);

    // `progress` covers the track up to the thumb. Null when a picture cannot be loaded.
    static Slider* create(std::string_view track, std::string_view progress, std::string_view thumb);

    // From 0 to 1 unless set.
    void setRange(float minimum, float maximum);

    float value() const { return m_value; }

    // Keeps the value within the range and calls the callback when it changed.
    void setValue(float value);
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;

private:
    void layOut();

    Sprite& m_progress;
    Sprite& m_thumb;
    Callback m_callback;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
    bool m_enabled = true;
};

} // namespace engine
