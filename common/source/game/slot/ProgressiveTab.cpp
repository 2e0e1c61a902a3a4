/*
 * Shows the piece count and the jackpot on a tab that slides up and returns after a set time.
 * ShowProgressiveTab starts the slide and the time, UpdateProgressiveTab counts it down, and
 * HideProgressiveTab sends the tab back. The text does not follow the jackpot by itself:
 * UpdateProgressiveText has to be called after pieces or pools change.
 */
#include "game/slot/ProgressiveTab.h"

#include "game/slot/IdleFeatures.h"
#include "game/slot/SlotZOrder.h"
#include "shell/Sheets.h"
#include "state/AssetPaths.h"
#include "state/Credits.h"

#include <cstdio>

namespace {

constexpr int kRaisedBy = 42;
constexpr float kSlideSeconds = 0.6f;

} // namespace

bool CProgressiveTab::Build(engine::Node& screen) {
    m_tab = engine::Node::create();
    screen.addChild(m_tab, kZSlot_ProgressiveTab);
    m_tab->addChild(CJovSprite::CreateTexture(0, 622, kDesignWidth, 32, 0, 0, 0, engine::kOpaque));
    const auto* meter = AddSprite(m_tab, AppImage("ui_progressive_meter.png"), {.y = 602, .anchor = kTopLeft});
    const auto* gold =
        AddHidden(&screen, CJovSprite::create(AppImage("ui_progressive_gold.png")), {.z = kZSlot_ProgressiveGold});

    const std::string font = AppFont("calibri_bold_white_32.fnt");
    m_count = AddLabel(m_tab, "", font, {.x = 128, .y = 638, .anchor = kMiddleLeft}, engine::Alignment::Left);
    m_amount = AddLabel(m_tab, "", font, {.x = 1000, .y = 638, .anchor = kMiddleRight}, engine::Alignment::Right);
    return meter && gold && m_count && m_amount;
}

// On a tab already up, the slide is not begun again; just the time starts over.
void CProgressiveTab::ShowProgressiveTab(float seconds) {
    if (!m_shown)
        SlideTo(kRaisedBy);
    m_shown = true;
    m_secondsLeft = seconds;
}

void CProgressiveTab::HideProgressiveTab(bool immediate) {
    if (!m_shown)
        return;
    // Cleared as the slide back begins, so IsShown turns false while the tab is still moving.
    m_shown = false;
    if (immediate)
        m_tab->stopAllActions();
    else
        SlideTo(0);
}

void CProgressiveTab::UpdateProgressiveTab(float dt) {
    if (m_shown && (m_secondsLeft -= dt) <= 0)
        HideProgressiveTab();
}

void CProgressiveTab::UpdateProgressiveText() {
    char text[kCreditsTextSize];
    std::snprintf(text, sizeof text, "%d / %d", GetJackpotPieceCount(), kJackpotPieces);
    m_count->setText(text);
    // The buffer is reused, so the count is set before the amount overwrites it.
    m_amount->setText(FormatCreditsString(GetJackpot(), text, true, true));
}

void CProgressiveTab::SlideTo(int height) {
    // Earlier actions are stopped so that two moves do not pull at the tab's position; a reversed
    // slide starts from wherever the tab stands.
    m_tab->stopAllActions();
    m_tab->runAction(engine::act::moveTo(kSlideSeconds, {0, static_cast<float>(JovScaleY(height))}));
}
