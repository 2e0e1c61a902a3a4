/*
 * Shows a line of text over a red bar, which grows by stretching a white picture sideways. The
 * label and the bar exist between Show and Hide.
 */
#include "lobby/menu/popups/StatusPopup.h"

#include "services/AppceleratorWrapper.h"
#include "shell/TextColours.h"
#include "state/AssetPaths.h"

#include <algorithm>

namespace {

constexpr int kLabelZ = 3;
constexpr int kBarZ = 4;
constexpr float kFullBarScale = 1.159f;

} // namespace

void CStatusPopup::Show(engine::Node& screen, std::string_view text) {
    m_popup.Open(&screen, kReminderStyle);
    m_popup.AddWindow(AppImage("ui_window_update_bar.png"), {187, 167, kTopLeft, 1.25f});
    m_label = m_popup.AddLabel(text, "hatten_white_42.fnt", {.x = kDesignCentreX, .y = 354, .z = kLabelZ});
    m_bar = m_popup.AddWindow(AppImage("ui_bar_white.png"), {357, 381, kTopLeft, {0, 0.827f}, kBarZ});
    SetColor(m_bar, kTextRed);
}

void CStatusPopup::Hide() {
    // Cleared so that a later SetFraction finds no bar and does nothing.
    m_label = nullptr;
    m_bar = nullptr;
    m_popup.Close();
}

void CStatusPopup::SetFraction(float fraction) {
    // Half full gives 1.159 * 0.5 = 0.5795 before the fitting to the screen.
    if (m_bar)
        m_bar->setScaleX(FittedScale(kFullBarScale * fraction).x);
}

float GetDownloadFraction() {
    const float percent = g_pAppcelerator ? g_pAppcelerator->GetProgress() : 0;
    // 50 percent gives 0.6, and from 90 percent on the bar is full.
    return std::min(percent / 100 + 0.1f, 1.0f);
}
