/*
 * Keeps a layer's registration with the shared Input in step with its time on stage. The layer's
 * own flags record what it wants, and entering the stage turns them into registrations. Leaving
 * withdraws these but keeps the flags, so a layer that enters again is registered again.
 */
#include "platform/engine/Layer.h"

#include "platform/engine/Director.h"
#include "platform/engine/Input.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::shared().windowSize());
    setAnchor({0.5f, 0.5f});
    // At scale 1, position (0, 0) then covers the window, while scaling and rotation still go
    // about the centre.
    setPlacedByCorner(true);
}

Layer::~Layer() {
    // Input holds plain pointers, which must not outlive the layer.
    Input::shared().removeTouchLayer(this);
    Input::shared().setBackKeyLayer(this, false);
}

void Layer::enableTouches(int priority, bool swallows) {
    // Drops a registration made under the old priority. It also clears m_wantsTouches, so it has
    // to come before the flag is set.
    disableTouches();
    m_wantsTouches = true;
    m_touchPriority = priority;
    m_swallowsTouches = swallows;
    if (isOnStage())
        Input::shared().addTouchLayer(this);
}

void Layer::disableTouches() {
    m_wantsTouches = false;
    Input::shared().cancelTouchOf(this);
    Input::shared().removeTouchLayer(this);
}

void Layer::setBackKeyEnabled(bool enabled) {
    m_wantsBackKey = enabled;
    Input::shared().setBackKeyLayer(this, enabled && isOnStage());
}

void Layer::onEnter() {
    // Before the children enter, so that they are asked first.
    if (m_wantsTouches)
        Input::shared().addTouchLayer(this);
    Input::shared().setBackKeyLayer(this, m_wantsBackKey);
    Node::onEnter();
}

void Layer::onExit() {
    Input::shared().removeTouchLayer(this);
    Input::shared().setBackKeyLayer(this, false);
    Node::onExit();
}

} // namespace engine
