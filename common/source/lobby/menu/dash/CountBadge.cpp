/*
 * Rebuilds a badge from a global count that other code changes, comparing it with the count last
 * shown so that a steady one costs nothing.
 */
#include "lobby/menu/dash/CountBadge.h"

#include "framework/widgets/JovPlace.h"
#include "state/AssetPaths.h"

#include <algorithm>

namespace {

constexpr int kBadgeZ = 8;
constexpr int kLargestCount = 9;

} // namespace

void CCountBadge::Show(engine::Node* dash, bool show) {
    Remove(m_picture, m_label);
    if (!show)
        return;
    // m_count is a reference, so this also raises a negative global to 0.
    m_count = std::max(m_count, 0);
    const SPlace place{.x = m_x, .y = m_y, .z = kBadgeZ};
    m_picture = AddSprite(dash, AppImage("ui_count_badge.png"), place);
    // A count of 9 is written as it is, and 10 becomes "9+".
    m_label = AddLabel(dash, m_count > kLargestCount ? "9+" : std::to_string(m_count),
                       AppFont("impact_22_white_stroke_black.fnt"), place);
}

void CCountBadge::Update(engine::Node* dash) {
    if (m_count == m_countShown)
        return;
    Show(dash, m_count > 0);
    m_countShown = m_count;
}
