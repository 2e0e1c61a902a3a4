// The jackpot's meter, which slides up from behind the bottom dash and goes back by itself.
#pragma once

#include "platform/engine/Label.h"

class CProgressiveTab {
public:
    // False when its art is missing.
    bool Build(engine::Node& screen);

    bool IsShown() const { return m_shown; }
    void ShowProgressiveTab(float seconds = 3);
    // An immediate hiding only stops the tab where it is.
    void HideProgressiveTab(bool immediate = false);
    void UpdateProgressiveTab(float dt);
    void UpdateProgressiveText();

private:
    void SlideTo(int height);

    engine::Node* m_tab = nullptr;
    engine::Label* m_count = nullptr;
    engine::Label* m_amount = nullptr;
    bool m_shown = false;
    float m_secondsLeft = 0;
};
