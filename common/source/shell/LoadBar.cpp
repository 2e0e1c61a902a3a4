/*
 * Draws loading progress by stretching one picture between two caps. Create makes the four parts
 * hidden, Show reveals the trough, and SetProgress widens the bar and reveals the other parts as
 * the fraction rises. Parts once revealed are not hidden again here, so progress is expected to
 * run forwards.
 */
#include "shell/LoadBar.h"

#include "framework/widgets/JovPlace.h"
#include "state/AssetPaths.h"

namespace {
constexpr int kTroughZ = 104;
constexpr int kBarZ = 105;
constexpr float kSmallestShown = 0.01f;
constexpr float kRightCapStretch = 1.01f; // closes the seam with the bar
} // namespace

bool CLoadBar::Create(engine::Node* screen) {
    const auto addHidden = [screen](const char* file, int x, int y, int z) {
        engine::Node* part = AddSprite(screen, AppImage(file), {.x = x, .y = y, .anchor = kTopLeft, .z = z});
        SetVisible(part, false);
        return part;
    };
    m_trough = addHidden("ui_load_bar_bkgd.png", 185, 580, kTroughZ);
    m_leftCap = addHidden("ui_load_left.png", 206, 596, kBarZ);
    m_bar = addHidden("ui_load_bar.png", 230, 596, kBarZ);
    m_rightCap = addHidden("ui_load_right.png", 794, 596, kBarZ);
    return m_trough && m_leftCap && m_bar && m_rightCap;
}

void CLoadBar::Show() {
    SetVisible(m_trough, true);
}

void CLoadBar::SetProgress(float fraction) {
    // A loading screen without a bar may still call this.
    if (!m_bar)
        return;
    // The bar is anchored at its left edge, so a larger scale makes it grow to the right.
    m_bar->setScaleX(FittedScale(fraction).x);
    if (fraction > kSmallestShown) {
        m_leftCap->setVisible(true);
        m_bar->setVisible(true);
    }
    if (fraction >= 1) {
        m_rightCap->setVisible(true);
        m_rightCap->setScaleX(kRightCapStretch);
    }
}
