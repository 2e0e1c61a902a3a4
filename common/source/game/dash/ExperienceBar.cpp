#include "game/dash/ExperienceBar.h"

#include "framework/core/JovString.h"
#include "game/Layers.h"
#include "game/dash/Pulse.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr float kFullWidth = 240; // the middle piece is one pixel wide
constexpr float kGrowSeconds = 0.5f;
constexpr float kCappedPercent = 99;
constexpr engine::Color kBoostedTint{0, 255, 0};
constexpr engine::Color kPlainTint{255, 0, 0};

} // namespace

bool CExperienceBar::Build(engine::Node& screen) {
    screen.addChild(CJovSprite::CreateTexture(754, 6, 264, 56, 0, 0, 0, engine::kOpaque), kGameZ_UnderDash);

    const auto addPiece = [&](const char* art, int x) {
        engine::Node* piece = AddSprite(&screen, AppImage(art), {x, 5, kTopLeft, 1, kGameZ_DashField});
        SetVisible(piece, false);
        return piece;
    };
    m_leftCap = addPiece("ui_xp_bar_left.png", 756);
    m_middle = addPiece("ui_xp_bar_mid.png", 764);
    m_rightCap = addPiece("ui_xp_bar_right.png", 1002);

    m_levelLabel = AddLabel(&screen, "Level 1", AppFont("impact_22_white_stroke_black.fnt"),
                            {766, 32, kMiddleLeft, 1, kGameZ_DashField}, engine::Alignment::Left);
    m_percentLabel = AddLabel(&screen, "00", AppFont("hatten_40_white_stroke_black.fnt"),
                              {.x = 936, .y = 30, .z = kGameZ_DashField});
    return m_leftCap && m_middle && m_rightCap && m_levelLabel && m_percentLabel;
}

void CExperienceBar::SetLevel(int level) {
    m_levelLabel->setText(JovFormat("Level %d", level));
}

void CExperienceBar::SetExperience(std::uint64_t points) {
    if (points == m_shownPoints)
        return;

    const float percent = g_bReachedMaxLevel ? 100 : std::min(CalculateExperienceBarPercent(points), 100.0f);
    const bool atOnce = g_bReachedMaxLevel || percent == 0 || m_shownPoints == 0u;
    m_shownPoints = points;

    m_percentLabel->setText(JovFormat("%.2f%%", percent));
    PulseExpLabel();

    m_leftCap->setVisible(percent > 0);
    m_middle->setVisible(true);
    m_middle->stopAllActions();
    const engine::Vec2 scale = FittedScale({percent / 100 * kFullWidth, 1});
    m_growth = m_middle->runAction(engine::act::scaleTo(atOnce ? 0 : kGrowSeconds, scale.x, scale.y));
}

void CExperienceBar::SetBoosted(bool boosted) {
    m_middle->setColor(boosted ? kBoostedTint : kPlainTint);
}

void CExperienceBar::Update() {
    if (!m_growth || !m_growth->isDone())
        return;
    m_growth.reset();
    m_rightCap->setVisible(CalculateExperienceBarPercent(GetExperience()) >= kCappedPercent);
}

void CExperienceBar::PulseExpLabel() {
    if (engine::isDone(m_pulse))
        m_pulse = RunPulse(*m_percentLabel, 1.25f, 1);
}
