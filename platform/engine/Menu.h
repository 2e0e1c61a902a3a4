// A layer at (0, 0) whose `MenuItem` children are pressed by touches. It takes only touches that begin on one.
#pragma once

#include "platform/engine/Layer.h"
#include "platform/engine/MenuItem.h"

namespace engine {

class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    Menu() { enableTouches(kTouchPriority); }

    // The items get the z orders 0, 1, 2 and so on; null ones are left out.
    static Menu* create(const std::vector<MenuItem*>& items = {});
    void addItems(const std::vector<MenuItem*>& items);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Whether a touch on one of its enabled items would be taken.
    virtual bool takesTouches() const { return m_enabled && isShown(); }

    // The first visible, enabled item under the touch, else null.
    MenuItem* itemAt(const Touch& touch) const;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    // Shows the selection unselected, and `item`, which may be null, selected in its place.
    void select(MenuItem* item);

    RefPtr<MenuItem> m_selectedItem;

    // Whether the menu is following a touch.
    bool m_tracking = false;

private:
    bool m_enabled = true;
};

} // namespace engine
