// A menu that keeps one item selected, like a row of tabs. It takes touches even while disabled or hidden.
#pragma once

#include "platform/engine/Menu.h"

class CJovRadioMenu : public engine::Menu {
public:
    static CJovRadioMenu* create(const std::vector<engine::MenuItem*>& items = {});
    static CJovRadioMenu* menuWithItems(const std::vector<engine::MenuItem*>& items) { return create(items); }

    // Does not activate the item. A disabled menu changes nothing and answers false.
    bool SetSelectedItem(engine::MenuItem* item);

    bool takesTouches() const override { return true; }
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    engine::RefPtr<engine::MenuItem> m_pendingItem; // under the touch
};
