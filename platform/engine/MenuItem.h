// A button: a picture each for resting, pressed and disabled, and a callback. It is anchored at its centre,
// its resting picture is its hit box, and it takes touches only as the child of a `Menu`.
#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string_view>

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    MenuItem() { setAnchor({0.5f, 0.5f}); }

    // From picture files. An empty name gives no picture of that kind, and the resting one stands in. Null when
    // the resting picture cannot be loaded.
    static MenuItem* create(std::string_view normal, std::string_view selected, std::string_view disabled,
                            Callback callback = {});

    // Any of them may be null.
    void setImages(Node* normal, Node* selected, Node* disabled);
    Node* normalImage() const { return m_normal; }
    Node* selectedImage() const { return m_selected; }
    Node* disabledImage() const { return m_disabled; }

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);

    // Whether it is shown pressed.
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    // Runs the callback, if the item is enabled.
    void activate();

    // These tint the three pictures.
    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;

private:
    void refreshImages();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_selected;
    RefPtr<Node> m_disabled;
    Callback m_callback;
    bool m_enabled = true;
    bool m_isSelected = false;
};

} // namespace engine
