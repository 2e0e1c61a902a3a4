// The two notices that lie over a machine: the level that it takes to unlock one, and the progress of its download.
#pragma once

#include "platform/engine/Label.h"
#include "state/Catalogue.h"

class CLevelNeededOverlay {
public:
    void Create(engine::Node& screen);
    void Destroy();

    void ShowLevelNeededOverlay(int index);
    void HideLevelNeededOverlay();
    int GetMachine() const { return m_machine; }

    // Fades the notice when its time is nearly up.
    void Update(float dt);

private:
    void SetOpacity(uint8_t opacity);

    engine::Node* m_picture = nullptr;
    engine::Label* m_label = nullptr;
    float m_timeLeft = 0;
    int m_machine = kNoGame;
};

class CDownloadOverlay {
public:
    void ShowDownloadMachineOverlay(engine::Node& screen, int index);
    void HideDownLoadMachineOverlay();
    void SetFraction(float fraction);

private:
    engine::Node* m_picture = nullptr;
    engine::Node* m_label = nullptr;
    engine::Node* m_bar = nullptr;
};
