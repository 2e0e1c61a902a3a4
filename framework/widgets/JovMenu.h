// A menu with a second action: a press held for over a second calls the hold callback instead of the item's own.
#pragma once

#include "platform/engine/Menu.h"

class CJovMenu : public engine::Menu {
public:
    static CJovMenu* menuWithItems(const std::vector<engine::MenuItem*>& items = {});

    void setMenuHoldButtonCallback(engine::MenuItem::Callback callback) { m_holdCallback = std::move(callback); }

    void update(float dt) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    bool m_holding = false;
    float m_holdTime = 0;
    engine::MenuItem::Callback m_holdCallback;
};
