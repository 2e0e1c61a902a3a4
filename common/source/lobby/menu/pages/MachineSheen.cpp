/*
 * Plays one sprite sheet over a randomly chosen machine in view, with a pause between runs. While
 * the sheet is hidden m_wait counts down in seconds, and 0 means that nothing is scheduled.
 */
#include "lobby/menu/pages/MachineSheen.h"

#include "framework/core/JovRandom.h"
#include "lobby/menu/pages/MachinePages.h"
#include "lobby/menu/pages/MachineSlots.h"
#include "shell/Sheets.h"
#include "state/Animation.h"

namespace {

constexpr int kSheenZ = 2;
constexpr float kFirstWait = 3;
constexpr int kShortestWait = 2;
constexpr int kNumWaits = 6;

} // namespace

void CMachineSheen::Create(engine::Node& screen) {
    SPlace place = OverMachine(1, kSheenZ);
    place.scale = 2;
    m_sheen = AddHidden(&screen, CreateAnimation("ui_machine_sheen.plist", true), place);
}

void CMachineSheen::Destroy() {
    StopMachineSheen();
    Remove(m_sheen);
}

void CMachineSheen::Schedule() {
    m_wait = kFirstWait;
}

void CMachineSheen::UpdateMachineSheen(float dt, bool scrolling) {
    if (IsVisible(m_sheen)) {
        if (m_sheen->IsOnLastFrame()) {
            StopAndHide(m_sheen);
            // A random 0 to 5 plus 2 makes a pause of 2 to 7 seconds.
            m_wait = static_cast<float>(JovRandom(kNumWaits) + kShortestWait);
        }
    } else if (m_wait != 0 && (m_wait -= dt) <= 0) {
        m_wait = 0;
        // A wait that runs out during a scroll is dropped, and no gleam follows until Schedule is
        // called.
        if (!scrolling)
            StartMachineSheen();
    }
}

void CMachineSheen::StopMachineSheen() {
    StopAndHide(m_sheen);
    m_wait = 0;
}

void CMachineSheen::StartMachineSheen() {
    const int slot = static_cast<int>(JovRandom(kMachinesPerPage));
    // An empty slot gets no gleam; another slot is drawn after the first wait of 3 seconds.
    if (!GetMachine(CMachinePages::GetPage() * kMachinesPerPage + slot)) {
        Schedule();
        return;
    }
    SetPosition(m_sheen, nMachinesPosX[slot], nMachinesPosY[slot]);
    ShowAndPlay(m_sheen, kJovAnim_Once);
}
