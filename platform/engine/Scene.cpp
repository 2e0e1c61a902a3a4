/*
 * Makes a node as large as the window, anchored at its middle, to hold the given layer.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Director.h"

namespace engine {

Scene::Scene() {
    setContentSize(Director::shared().windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

Scene* Scene::create(Node* layer) {
    Scene* scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

} // namespace engine
