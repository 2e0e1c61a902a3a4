// A window-sized node that can take touches and the back key while it is on stage.
#pragma once

#include "platform/engine/Node.h"

namespace engine {

struct Touch {
    // In window points, from the bottom left.
    Vec2 location;
};

class Layer : public Node {
public:
    Layer();

    // Lower priorities are asked first (menus stand at `Menu::kTouchPriority`); among equals, the layer that
    // registered last. A swallowing layer keeps the touches that it takes from those asked later.
    void enableTouches(int priority = 0, bool swallows = true);
    void disableTouches();

    void setBackKeyEnabled(bool enabled);

    // Answers whether the layer takes the touch. Only then does it hear how the touch goes on.
    virtual bool touchBegan(const Touch&) { return true; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    virtual void backKeyPressed() {}

    void onEnter() override;
    void onExit() override;

protected:
    ~Layer() override;

private:
    friend class Input;

    bool m_wantsTouches = false;
    bool m_swallowsTouches = true;
    bool m_wantsBackKey = false;
    int m_touchPriority = 0;
};

} // namespace engine
