// The blinking tab that tells a player who holds unlock credits to spend one.
#pragma once

#include "platform/engine/Label.h"

class CUnlockTab {
public:
    // Does nothing when the tab is there.
    void CreateUnlockMachineTab(engine::Node& screen);
    void UpdateUnlockMachineTab();
    void DestroyUnlockMachineTab();

private:
    engine::Node* m_picture = nullptr;
    engine::Label* m_label = nullptr;
};
