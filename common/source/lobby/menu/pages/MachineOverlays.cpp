/*
 * Places two kinds of notice over a machine, found by its display index through OverMachine. The
 * level notice is built once, hidden, and then moved, shown and timed by Update; the download
 * notice is made afresh for each showing and removed afterwards, its bar driven by SetFraction.
 */
#include "lobby/menu/pages/MachineOverlays.h"

#include "framework/core/JovLib.h"
#include "framework/core/JovString.h"
#include "lobby/menu/pages/MachineSlots.h"
#include "shell/Sheets.h"
#include "shell/TextColours.h"
#include "state/AssetPaths.h"
#include "state/Progression.h"

namespace {

constexpr int kPictureZ = 4;
constexpr int kLabelZ = 5;
constexpr float kNoticeSeconds = 4;
constexpr float kFadeSeconds = 1;
// The horizontal scale of the bar's art at a fraction of 1.
constexpr float kFullBarScale = 0.5114f;

} // namespace

void CLevelNeededOverlay::Create(engine::Node& screen) {
    m_picture = AddSprite(&screen, AppImage("ui_machine_logo_overlay.png"), OverMachine(0, kPictureZ));
    m_label = AddLabel(&screen, "NEED LEVEL 1", AppFont("hatten_white_30.fnt"), {.z = kLabelZ});
    HideLevelNeededOverlay();
}

void CLevelNeededOverlay::Destroy() {
    m_timeLeft = 0;
    Remove(m_picture, m_label);
}

void CLevelNeededOverlay::ShowLevelNeededOverlay(int index) {
    const SPlace frame = OverMachine(index, kPictureZ);
    SetPosition(m_picture, frame.x, frame.y);
    SetPosition(m_label, frame.x + 128, frame.y + 84);
    SetText(m_label, JovFormat("NEED LEVEL %d\nTO UNLOCK ANY\nONE GAME", GetNextLevelToUnlockGame(GetLevel())));
    SetVisible(m_picture, true);
    SetVisible(m_label, true);
    // An earlier notice may have faded out, and hiding it does not restore its opacity.
    SetOpacity(engine::kOpaque);
    m_machine = index;
    m_timeLeft = kNoticeSeconds;
}

void CLevelNeededOverlay::HideLevelNeededOverlay() {
    SetVisible(m_picture, false);
    SetVisible(m_label, false);
    m_timeLeft = 0;
}

void CLevelNeededOverlay::Update(float dt) {
    // Exactly 0 means that no notice is running. The comparison holds because hiding stores a
    // plain 0 rather than what the subtraction left.
    if (m_timeLeft == 0)
        return;
    m_timeLeft -= dt;
    if (m_timeLeft <= 0)
        HideLevelNeededOverlay();
    else if (m_timeLeft <= kFadeSeconds)
        SetOpacity(static_cast<uint8_t>(m_timeLeft / kFadeSeconds * engine::kOpaque));
}

void CLevelNeededOverlay::SetOpacity(uint8_t opacity) {
    ::SetOpacity(m_picture, opacity);
    ::SetOpacity(m_label, opacity);
}

void CDownloadOverlay::ShowDownloadMachineOverlay(engine::Node& screen, int index) {
    m_picture = AddSprite(&screen, AppImage("ui_machine_overlay.png"), OverMachine(index, kPictureZ, 58, 163));
    m_label = AddLabel(&screen, "INSTALLING", AppFont("hatten_white_40.fnt"), OverMachine(index, kLabelZ, 59, 163),
                       engine::Alignment::Left);

    SPlace bar = OverMachine(index, kPictureZ, 60, 213);
    // No width at first, so the bar is empty until SetFraction stretches it.
    bar.scale = {0, 0.5f};
    m_bar = AddSprite(&screen, AppImage("ui_bar_white.png"), bar);
    SetColor(m_bar, kTextRed);
}

void CDownloadOverlay::HideDownLoadMachineOverlay() {
    Remove(m_picture, m_label, m_bar);
    JovPurgeData(kJovPurge_All);
}

void CDownloadOverlay::SetFraction(float fraction) {
    // Half a download gives 0.5114 * 0.5 = 0.2557 before FittedScale.
    if (m_bar)
        m_bar->setScaleX(FittedScale(kFullBarScale * fraction).x);
}
