// The loading screen's progress bar: a trough, and a bar that grows between two caps.
#pragma once

namespace engine {
class Node;
}

class CLoadBar {
public:
    // Hidden at first. A bar that was never created shows nothing.
    bool Create(engine::Node* screen);
    void Show();
    void SetProgress(float fraction);

private:
    engine::Node* m_trough = nullptr;
    engine::Node* m_leftCap = nullptr;
    engine::Node* m_bar = nullptr;
    engine::Node* m_rightCap = nullptr;
};
