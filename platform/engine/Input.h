// Hands the host's touches and its back key to the layers. One finger counts at a time, and nothing is
// delivered while the scene changes.
#pragma once

#include "platform/engine/Layer.h"

#include <vector>

namespace engine {

class Input {
public:
    static Input& shared();

    // Locations are in window points, from the bottom left.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

    // Goes to every layer that asked for it, the latest first.
    void backKeyPressed();

private:
    friend class Layer;

    void addTouchLayer(Layer* layer);
    void removeTouchLayer(Layer* layer);
    void cancelTouchOf(Layer* layer);
    void setBackKeyLayer(Layer* layer, bool listens);
    void finishTouch(void (Layer::*handler)(const Touch&));

    std::vector<Layer*> m_touchLayers; // in the order of asking
    std::vector<Layer*> m_backKeyLayers;
    std::vector<Layer*> m_takers; // of the touch under way
    Touch m_touch;
};

} // namespace engine
