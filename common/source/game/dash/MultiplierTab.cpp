/*
 * Moves a tab between a place behind the top dash and one below it, and keeps the text of its
 * label. A slide holds m_slide until TakeArrival releases it, so the owner must poll that after
 * each slide before another can begin.
 */
#include "game/dash/MultiplierTab.h"

#include "framework/core/JovString.h"
#include "framework/widgets/JovPlace.h"
#include "game/Layers.h"
#include "state/AssetPaths.h"

namespace {

constexpr int kOutY = 3; // behind the top dash
constexpr int kInY = 66;
constexpr float kSlideSeconds = 0.6f;

} // namespace

bool CMultiplierTab::Build(engine::Node& screen) {
    m_tab =
        AddSprite(&screen, AppImage("ui_multiplier_tab.png"), {kDesignCentreX, kOutY, kTopCentre, 1, kGameZ_UnderDash});
    m_label =
        AddLabel(&screen, "", AppFont("hatten_white_30.fnt"), {.x = kDesignCentreX, .y = 88, .z = kGameZ_TabLabel});
    Hide();
    return m_tab && m_label;
}

bool CMultiplierTab::Slide(bool in) {
    if (m_slide || in == m_in)
        return false;

    m_in = in;
    // The label does not travel with the tab, so it goes before the tab leaves.
    if (!in)
        m_label->setVisible(false);
    // Starts from the opposite end: sliding in goes from 3 to 66.
    SetPosition(m_tab, kDesignCentreX, in ? kOutY : kInY);
    m_tab->setVisible(true);
    m_slide =
        m_tab->runAction(engine::act::moveTo(kSlideSeconds, JovDesignToScreen(kDesignCentreX, in ? kInY : kOutY)));
    return true;
}

bool CMultiplierTab::TakeArrival() {
    if (!m_slide || !m_slide->isDone())
        return false;
    m_slide.reset();
    return true;
}

bool CMultiplierTab::SetMultiplier(int multiplier) {
    if (multiplier == m_shownMultiplier)
        return false;
    m_shownMultiplier = multiplier;
    // A multiplier of 1 is remembered, but the old text stays.
    if (multiplier != 1)
        m_label->setText(JovFormat("ALL PAYS %dX", multiplier));
    return true;
}

void CMultiplierTab::SetVisible(bool visible) {
    ::SetVisible(m_tab, visible);
    ::SetVisible(m_label, visible);
}
