/*
 * Highlights a pressed item at once but makes it the selection only when the touch ends.
 * touchBegan takes the highlight off the old selection, touchMoved passes it from item to item,
 * and touchEnded either activates the pending item or has touchCancelled bring the old one back.
 */
#include "framework/widgets/JovRadioMenu.h"

CJovRadioMenu* CJovRadioMenu::create(const std::vector<engine::MenuItem*>& items) {
    auto* menu = engine::make<CJovRadioMenu>();
    menu->addItems(items);
    return menu;
}

bool CJovRadioMenu::SetSelectedItem(engine::MenuItem* item) {
    if (isEnabled())
        select(item);
    return isEnabled();
}

bool CJovRadioMenu::touchBegan(const engine::Touch& touch) {
    // A second touch is refused while one is being tracked.
    engine::MenuItem* item = m_tracking ? nullptr : itemAt(touch);
    if (!item)
        return false;
    if (m_selectedItem)
        m_selectedItem->setSelected(false);
    item->setSelected(true);
    m_pendingItem = item;
    m_tracking = true;
    return true;
}

void CJovRadioMenu::touchMoved(const engine::Touch& touch) {
    engine::MenuItem* item = itemAt(touch);
    if (!item || !m_pendingItem)
        return;
    // Off before on, so that a move within one item leaves it highlighted.
    m_pendingItem->setSelected(false);
    item->setSelected(true);
    m_pendingItem = item;
}

void CJovRadioMenu::touchEnded(const engine::Touch& touch) {
    const engine::MenuItem* item = itemAt(touch);
    // Letting go outside the items still chooses the pending one; a different item under the touch
    // cancels.
    if (!m_pendingItem || (item && item != m_pendingItem)) {
        touchCancelled(touch);
        return;
    }
    // The new selection is in place before activate() runs the item's callback.
    m_selectedItem = std::move(m_pendingItem);
    m_tracking = false;
    m_selectedItem->activate();
}

void CJovRadioMenu::touchCancelled(const engine::Touch&) {
    if (m_pendingItem)
        m_pendingItem->setSelected(false);
    if (m_selectedItem)
        m_selectedItem->setSelected(true);
    m_pendingItem.reset();
    m_tracking = false;
}
