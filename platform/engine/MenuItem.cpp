/*
 * Shows one of up to three pictures according to the item's state, and runs its callback when
 * activated. The pictures are children of the item, so they move and draw with it. Every change of
 * state or pictures ends in refreshImages, which alone decides what is visible.
 */
#include "platform/engine/MenuItem.h"

#include "platform/engine/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(std::string_view normal, std::string_view selected, std::string_view disabled,
                           Callback callback) {
    const auto picture = [](std::string_view file) { return file.empty() ? nullptr : Sprite::create(file); };
    Sprite* resting = picture(normal);
    if (!resting)
        return nullptr;
    MenuItem* item = make<MenuItem>();
    item->setImages(resting, picture(selected), picture(disabled));
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::setImages(Node* normal, Node* selected, Node* disabled) {
    // The members still hold the old pictures here, so one of them may be passed in again.
    for (Node* image : {m_normal, m_selected, m_disabled})
        removeChild(image);
    m_normal = normal;
    m_selected = selected;
    m_disabled = disabled;
    for (Node* image : {normal, selected, disabled}) {
        // Lines up the picture's bottom-left corner with the item's, whatever its size.
        if (image)
            image->setAnchor({0, 0});
        addChild(image);
    }
    // Without a resting picture the item has an empty hit box.
    setContentSize(normal ? normal->contentSize() : Size{});
    refreshImages();
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    refreshImages();
}

void MenuItem::setSelected(bool selected) {
    m_isSelected = selected;
    refreshImages();
}

void MenuItem::refreshImages() {
    // Disabled wins over pressed. If the wanted picture is null, the resting one is shown: a
    // pressed item without a selected picture looks the same as at rest.
    const Node* wanted = !m_enabled ? m_disabled : m_isSelected ? m_selected : m_normal;
    const Node* shown = wanted ? wanted : m_normal.get();
    for (Node* image : {m_normal, m_selected, m_disabled}) {
        if (image)
            image->setVisible(image == shown);
    }
}

// A disabled item or an empty callback makes this do nothing. The callback may remove the item, so
// the caller keeps it alive, as Menu does with a RefPtr.
void MenuItem::activate() {
    // A copy, as the callback may replace itself.
    if (const Callback callback = m_callback; callback && m_enabled)
        callback(this);
}

void MenuItem::setColor(Color color) {
    // The base keeps the value that color() answers. A node's tint does not reach its children, so
    // the pictures are given it one by one.
    Node::setColor(color);
    for (Node* image : {m_normal, m_selected, m_disabled}) {
        if (image)
            image->setColor(color);
    }
}

void MenuItem::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* image : {m_normal, m_selected, m_disabled}) {
        if (image)
            image->setOpacity(opacity);
    }
}

} // namespace engine
