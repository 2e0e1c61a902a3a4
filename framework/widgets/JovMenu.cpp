/*
 * Adds a long press to a menu: touches start and stop a timer, and update fires the hold callback
 * once it runs out.
 */
#include "framework/widgets/JovMenu.h"

namespace {
constexpr float kHoldSeconds = 1;
}

CJovMenu* CJovMenu::menuWithItems(const std::vector<engine::MenuItem*>& items) {
    auto* menu = engine::make<CJovMenu>();
    menu->addItems(items);
    // The hold timer advances only in update.
    menu->scheduleUpdate();
    return menu;
}

void CJovMenu::update(float dt) {
    if (!m_holding)
        return;
    m_holdTime += dt;
    if (m_holdTime <= kHoldSeconds)
        return;
    // Taken before the cancel, which may clear the selection; the reference also keeps the item
    // alive through the callback.
    const engine::RefPtr<engine::MenuItem> held = m_selectedItem;
    touchCancelled({});
    if (m_holdCallback && held)
        m_holdCallback(held);
}

bool CJovMenu::touchBegan(const engine::Touch& touch) {
    if (!Menu::touchBegan(touch))
        return false;
    m_holding = true;
    m_holdTime = 0;
    return true;
}

// Once a hold has fired the menu no longer tracks the touch, and the rest of it is ignored.
void CJovMenu::touchMoved(const engine::Touch& touch) {
    // Moving within the same item keeps the hold running. Leaving it ends the hold until a new
    // touch begins.
    if (!m_tracking || itemAt(touch) == m_selectedItem)
        return;
    m_holding = false;
    Menu::touchMoved(touch);
}

void CJovMenu::touchEnded(const engine::Touch& touch) {
    m_holding = false;
    if (m_tracking)
        Menu::touchEnded(touch);
}

void CJovMenu::touchCancelled(const engine::Touch& touch) {
    m_holding = false;
    Menu::touchCancelled(touch);
}
