/*
 * Moves a label through one action sequence per pass: slide in, rest, slide out, gap. Loading text
 * starts the first pass, and the per-frame update starts another once the held action is done.
 * Both go through StartPass, which reads the positions afresh.
 */
#include "framework/widgets/JovTickerTape.h"

#include "framework/widgets/JovLayout.h"

namespace act = engine::act;

namespace {
constexpr float kSlideSeconds = 4;
constexpr float kRestSeconds = 2.6f;
constexpr float kGapSeconds = 0.8f;
} // namespace

std::unique_ptr<CJovTickerTape> CJovTickerTape::create(CJovShadowLabelBMFont* label) {
    return std::make_unique<CJovTickerTape>(label);
}

void CJovTickerTape::SetScrollPositions(int y, int startX, int middleX, int endX) {
    m_y = y;
    m_startX = startX;
    m_middleX = middleX;
    m_endX = endX;
}

void CJovTickerTape::LoadTickerTape(const char* text) {
    if (!m_label)
        return;
    if (m_pass)
        m_pass->stop();
    // With no action held, UpdateTickerTape does nothing, so a hidden line stays still until text
    // is loaded again.
    m_pass.reset();
    m_label->setVisible(text != nullptr);
    if (text) {
        m_label->setString(text);
        StartPass();
    }
}

void CJovTickerTape::UpdateTickerTape() {
    if (m_pass && m_pass->isDone())
        StartPass();
}

void CJovTickerTape::StartPass() {
    m_label->setPosition(JovDesignToScreen(m_startX, m_y));
    // One pass lasts 4 + 2.6 + 4 + 0.8 = 11.4 seconds.
    m_pass = m_label->runAction(act::sequence({
        act::moveTo(kSlideSeconds, JovDesignToScreen(m_middleX, m_y)),
        act::delay(kRestSeconds),
        act::moveTo(kSlideSeconds, JovDesignToScreen(m_endX, m_y)),
        act::delay(kGapSeconds),
    }));
}
