// The gleam that now and then runs over one of the machines in view.
#pragma once

class CJovSpriteSheet;

namespace engine {
class Node;
}

class CMachineSheen {
public:
    void Create(engine::Node& screen);
    void Destroy();

    // The first gleam follows after a pause.
    void Schedule();
    void UpdateMachineSheen(float dt, bool scrolling);
    // No gleam follows until one is scheduled again.
    void StopMachineSheen();

private:
    void StartMachineSheen();

    CJovSpriteSheet* m_sheen = nullptr;
    float m_wait = 0;
};
