// The "ALL PAYS" tab that hangs from the top dash while wins are multiplied.
#pragma once

#include "platform/engine/Label.h"

class CMultiplierTab {
public:
    bool Build(engine::Node& screen);

    // Ignored while the tab slides, and when it is where asked. Answers whether a slide began.
    bool Slide(bool in);
    bool IsIn() const { return m_in; }

    // True once for each slide, when it has ended.
    bool TakeArrival();

    // Answers whether the multiplier is new.
    bool SetMultiplier(int multiplier);

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    void SetVisible(bool visible);

    engine::Node* m_tab = nullptr;
    engine::Label* m_label = nullptr;
    engine::RefPtr<engine::Action> m_slide;
    bool m_in = false;
    int m_shownMultiplier = 0;
};
