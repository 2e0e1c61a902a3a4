/*
 * Puts a picture and a label on the screen and runs the same endless fade on both, so that they
 * blink as one. The two pointers tell whether the tab exists, and destroying it also purges cached
 * data.
 */
#include "lobby/menu/dash/UnlockTab.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovPlace.h"
#include "state/AssetPaths.h"

namespace {

constexpr int kTabZ = 6;
constexpr int kLabelZ = 7;

engine::Action* Blink() {
    using namespace engine::act;
    // One round takes 1.6 + 0.4 + 1.4 + 0.6 = 4 seconds, with the tab fully faded for 0.4 of them.
    return forever(sequence({fadeTo(1.6f, 0), delay(0.4f), fadeTo(1.4f, engine::kOpaque), delay(0.6f)}));
}

} // namespace

void CUnlockTab::CreateUnlockMachineTab(engine::Node& screen) {
    if (m_picture || m_label)
        return;
    m_picture = AddSprite(&screen, AppImage("ui_multiplier_tab.png"), {kDesignCentreX, 66, kTopCentre, 1, kTabZ});
    m_label = AddLabel(&screen, "", AppFont("hatten_white_30.fnt"), {.x = kDesignCentreX, .y = 88, .z = kLabelZ});
    UpdateUnlockMachineTab();
    RunAction(m_picture, Blink());
    RunAction(m_label, Blink());
}

void CUnlockTab::UpdateUnlockMachineTab() {
    SetText(m_label, "UNLOCK A MACHINE");
}

void CUnlockTab::DestroyUnlockMachineTab() {
    Remove(m_picture, m_label);
    JovPurgeData(kJovPurge_All);
}
