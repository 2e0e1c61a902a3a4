/*
 * Shows experience as a percentage label and a bar that grows to fit. SetExperience starts the
 * growth and keeps its action; Update waits for that action to end before it sets the right cap.
 * Build must come first, as the other methods use the gauge's parts.
 */
#include "game/dash/ExperienceBar.h"

#include "game/Layers.h"
#include "game/dash/Pulse.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr int kPercentY = 30;
constexpr float kFullWidth = 240;
constexpr float kGrowSeconds = 0.5f;
constexpr engine::Color kBoostedTint{0, 255, 0};
constexpr engine::Color kPlainTint{255, 0, 0};

} // namespace

bool CExperienceBar::Build(engine::Node& screen) {
    screen.addChild(CJovSprite::CreateTexture(754, 6, 264, 56, 0, 0, 0, engine::kOpaque), kGameZ_UnderDash);

    return m_gauge.AddBar(screen, kGameZ_DashField) && m_gauge.AddLabels(screen, kPercentY, kGameZ_DashField);
}

void CExperienceBar::SetExperience(std::uint64_t points) {
    if (points == m_shownPoints)
        return;

    const float percent = g_bReachedMaxLevel ? 100 : std::min(CalculateExperienceBarPercent(points), 100.0f);
    // The top level, an empty bar and a rise from zero points are shown without growth.
    const bool atOnce = g_bReachedMaxLevel || percent == 0 || m_shownPoints == 0u;
    m_shownPoints = points;

    m_gauge.ShowPercent(percent);
    PulseExpLabel();

    m_gauge.leftCap->setVisible(percent > 0);
    m_gauge.middle->setVisible(true);
    m_gauge.middle->stopAllActions();
    // At 50 percent the width asked for is 120 of 240.
    const engine::Vec2 scale = FittedScale({percent / 100 * kFullWidth, 1});
    m_growth = m_gauge.middle->runAction(engine::act::scaleTo(atOnce ? 0 : kGrowSeconds, scale.x, scale.y));
}

void CExperienceBar::SetBoosted(bool boosted) {
    m_gauge.middle->setColor(boosted ? kBoostedTint : kPlainTint);
}

void CExperienceBar::Update() {
    if (!m_growth || !m_growth->isDone())
        return;
    m_growth.reset();
    m_gauge.rightCap->setVisible(CalculateExperienceBarPercent(GetExperience()) >= SExperienceGauge::kCappedPercent);
}

void CExperienceBar::PulseExpLabel() {
    // A pulse still running is left to finish, so quick changes do not stack pulses.
    if (engine::isDone(m_pulse))
        m_pulse = RunPulse(*m_gauge.percentLabel, 1.25f, 1);
}
