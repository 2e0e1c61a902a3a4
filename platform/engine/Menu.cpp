/*
 * Turns a touch into the press of a menu item. The item under the finger is shown selected as the
 * touch begins and moves, and lifting the finger activates it. The selected item stays stored
 * after the touch, so m_tracking alone tells whether one is under way.
 */
#include "platform/engine/Menu.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = make<Menu>();
    menu->addItems(items);
    return menu;
}

void Menu::addItems(const std::vector<MenuItem*>& items) {
    // Null items use up no number, and each call counts from 0 again.
    int z = 0;
    for (MenuItem* item : items) {
        if (item)
            addChild(item, z++);
    }
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    // Children are kept in drawing order, so where items overlap, the one drawn first is found.
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selectedItem)
        m_selectedItem->setSelected(false);
    m_selectedItem = item;
    if (item)
        item->setSelected(true);
}

bool Menu::touchBegan(const Touch& touch) {
    // A menu that already follows a touch refuses another.
    MenuItem* item = !m_tracking && takesTouches() ? itemAt(touch) : nullptr;
    if (!item)
        return false;
    select(item);
    m_tracking = true;
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    // Sliding off the items gives null, which unselects; sliding back onto one selects it.
    if (MenuItem* item = itemAt(touch); item != m_selectedItem)
        select(item);
}

void Menu::touchEnded(const Touch& touch) {
    // Tracking ends before the callback runs. The qualified call bypasses overrides, which would
    // otherwise hear a cancel for a completed touch.
    Menu::touchCancelled(touch);
    // The menu may have been closed under the finger.
    if (const RefPtr<MenuItem> item = m_selectedItem; item && item->isOnStage() && item->isVisible() && takesTouches())
        item->activate();
}

void Menu::touchCancelled(const Touch&) {
    m_tracking = false;
    if (m_selectedItem)
        m_selectedItem->setSelected(false);
}

void Menu::onExit() {
    // If tracking stayed on, the menu would refuse every touch after entering again.
    if (m_tracking)
        touchCancelled({});
    Layer::onExit();
}

} // namespace engine
