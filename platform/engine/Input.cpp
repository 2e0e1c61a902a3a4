/*
 * Passes touches and back key presses to registered layers. A touch is offered in ascending
 * priority, and the layers that accept it become takers, which get its moves and its end. Handlers
 * may change the lists, so walks use copies and check the live list before a call. While the
 * director is stopped or changing scenes, moves and key presses are dropped and an ending touch
 * arrives as a cancel.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Director.h"
#include "platform/engine/Lasting.h"

#include <algorithm>

namespace engine {

namespace {

bool inputIsOpen() {
    const Director& director = Director::shared();
    return director.isAnimating() && !director.isChangingScene();
}

// A handler may change any list of layers, so each is walked in a copy that keeps its layers alive.
std::vector<RefPtr<Layer>> hold(const std::vector<Layer*>& layers) {
    return {layers.begin(), layers.end()};
}

bool lists(const std::vector<Layer*>& layers, const Layer* layer) {
    return std::ranges::find(layers, layer) != layers.end();
}

} // namespace

Input& Input::shared() {
    return lasting<Input>();
}

void Input::touchBegan(Vec2 location) {
    // Comes before the new location is stored, so the earlier touch is cancelled where it last
    // was.
    touchCancelled();
    m_touch.location = location;
    for (Layer* layer : hold(m_touchLayers)) {
        if (!inputIsOpen())
            return;
        if (!lists(m_touchLayers, layer) || !layer->touchBegan(m_touch))
            continue;
        // The handler may have removed its own layer, which must not become a taker then.
        if (lists(m_touchLayers, layer))
            m_takers.push_back(layer);
        if (layer->m_swallowsTouches)
            return;
    }
}

void Input::touchMoved(Vec2 location) {
    m_touch.location = location;
    for (Layer* layer : hold(m_takers)) {
        if (inputIsOpen() && lists(m_takers, layer))
            layer->touchMoved(m_touch);
    }
}

void Input::touchEnded(Vec2 location) {
    m_touch.location = location;
    finishTouch(&Layer::touchEnded);
}

void Input::touchCancelled() {
    finishTouch(&Layer::touchCancelled);
}

void Input::finishTouch(void (Layer::*handler)(const Touch&)) {
    while (!m_takers.empty()) {
        // The layer leaves the list before its handler runs, so a nested call can't finish it
        // twice; the reference keeps it alive meanwhile. Input is tested anew for each one: if a
        // handler requests a scene, the remaining takers get a cancel.
        const RefPtr<Layer> layer = m_takers.front();
        m_takers.erase(m_takers.begin());
        (layer.get()->*(inputIsOpen() ? handler : &Layer::touchCancelled))(m_touch);
    }
}

void Input::backKeyPressed() {
    for (Layer* layer : hold(m_backKeyLayers)) {
        if (inputIsOpen() && lists(m_backKeyLayers, layer))
            layer->backKeyPressed();
    }
}

void Input::addTouchLayer(Layer* layer) {
    // Keeps a layer from being listed twice and lets it move when its priority has changed.
    removeTouchLayer(layer);
    // Goes in front of its equals: adding a 5 to 0, 5, 5 puts it at index 1, so the newest is
    // asked first.
    m_touchLayers.insert(std::ranges::lower_bound(m_touchLayers, layer->m_touchPriority, {}, &Layer::m_touchPriority),
                         layer);
}

void Input::removeTouchLayer(Layer* layer) {
    std::erase(m_touchLayers, layer);
    std::erase(m_takers, layer);
}

void Input::cancelTouchOf(Layer* layer) {
    // Layers that hold no touch hear nothing.
    if (std::erase(m_takers, layer) > 0)
        layer->touchCancelled(m_touch);
}

// The newest listener is called first, and one that already listens keeps its place.
void Input::setBackKeyLayer(Layer* layer, bool listens) {
    if (!listens)
        std::erase(m_backKeyLayers, layer);
    else if (!lists(m_backKeyLayers, layer))
        m_backKeyLayers.insert(m_backKeyLayers.begin(), layer);
}

} // namespace engine
