// The base of every screen: a layer that is its scene's only child.
#pragma once

#include "platform/engine/Layer.h"
#include "platform/engine/Scene.h"
#include "state/GameScene.h"

#include <utility>

class CScreen : public engine::Layer {
public:
    // The screen of the running scene, or null.
    static CScreen* Running();

    // Builds the screen, and answers whether it can be shown.
    virtual bool init() { return true; }

    // An eGameScene; kScene_Invalid for a screen that nobody asks for by id.
    virtual int ScreenId() const { return kScene_Invalid; }
    // The state number of a game screen or the lobby.
    virtual int State() const { return 0; }

    // Credits at once what the player has won but the screen has yet to count out. The app calls it before it saves
    // on going to the background, from which it may never return.
    virtual void PayRest() {}

protected:
    // The screens that do slow work count no frame as longer, so that what they show is seen.
    static constexpr float kLongestLoadingFrame = 1.0f / 15;

    // Every screen's update begins with this.
    static void AdvanceServerClock(float dt);
};

// A scene with a new screen in it; null when the screen's init fails.
template <class Screen, class... Args>
engine::Scene* MakeScene(Args&&... args) {
    CScreen* screen = engine::make<Screen>(std::forward<Args>(args)...);
    return screen->init() ? engine::Scene::create(screen) : nullptr;
}

// The same, but a screen that fails leaves an empty scene.
template <class Screen, class... Args>
engine::Scene* MakeSceneOrEmpty(Args&&... args) {
    engine::Scene* scene = MakeScene<Screen>(std::forward<Args>(args)...);
    return scene ? scene : engine::Scene::create();
}
