// A small red badge on the dash that counts gifts or messages.
#pragma once

#include "platform/engine/Label.h"

class CCountBadge {
public:
    // `count` is the global that it shows; (x, y) is its centre.
    CCountBadge(int& count, int x, int y) : m_count(count), m_x(x), m_y(y) {}

    void Show(engine::Node* dash, bool show);
    // Shows a count that has changed, and hides one that is 0.
    void Update(engine::Node* dash);

private:
    int& m_count;
    int m_x;
    int m_y;
    int m_countShown = -1;
    engine::RefPtr<engine::Node> m_picture;
    engine::RefPtr<engine::Label> m_label;
};
