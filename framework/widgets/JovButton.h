// A button that can pulse, to draw the eye, and can carry a caption.
#pragma once

#include "framework/core/JovLib.h"
#include "platform/engine/Label.h"
#include "platform/engine/MenuItem.h"

#include <string>

class CJovButton : public engine::MenuItem {
public:
    // A null name gives no picture of that kind. The result is null when the resting one cannot be loaded.

    // From the frames of loaded sheets.
    static CJovButton* create(const char* normal, const char* selected, const char* disabled, Callback callback = {});
    static CJovButton* create(const char* normal, const char* selected, Callback callback);

    static CJovButton* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled, Callback callback);
    static CJovButton* create(engine::Node* normal, engine::Node* selected, Callback callback);

    static CJovButton* createWithFile(const char* normal, const char* selected, const char* disabled,
                                      Callback callback = {});
    static CJovButton* createWithFile(const char* normal, const char* selected, Callback callback);

    // Loads the sheet, and then takes its frames.
    static CJovButton* createWithSheet(const char* sheet, const char* normal, const char* selected,
                                       const char* disabled, Callback callback = {});
    static CJovButton* createWithSheet(const char* sheet, const char* normal, const char* selected, Callback callback);

    // A pulse that was asked for rests while the button is disabled.
    void setBouncing(bool on);
    bool isBouncing() const { return m_pulse != nullptr; }
    void setEnabled(bool enabled) override;

    // These take effect when the pulse next starts. Low and high are factors of the resting scale.
    void setBounceNormalScale(float scale) { m_normalScale = {scale, scale}; }
    void setBounceNormalScaleX(float scale) { m_normalScale.x = scale; }
    void setBounceNormalScaleY(float scale) { m_normalScale.y = scale; }
    void setBounceScale(float low, float high);
    void setBounceScaleX(float low, float high);
    void setBounceScaleY(float low, float high);
    void setBounceTime(float seconds) { m_pulseTime = seconds; }

    // A null font takes the caption away. False when the font cannot be loaded.
    bool setFont(const char* fontFile);
    void setText(const char* text);

private:
    void SetPulsing(bool on);
    bool AddCaption(engine::Node* image, engine::Vec2 offset, engine::Color tone);

    bool m_bouncing = false;
    engine::Vec2 m_normalScale{JovLib::g_fContentScaleX, JovLib::g_fContentScaleY};
    engine::Vec2 m_lowScale{0.95f, 0.95f};
    engine::Vec2 m_highScale{1.05f, 1.05f};
    float m_pulseTime = 1; // for each half
    engine::RefPtr<engine::Action> m_pulse;

    std::string m_font;
    std::string m_text;
    std::vector<engine::RefPtr<engine::Label>> m_captions;
};
