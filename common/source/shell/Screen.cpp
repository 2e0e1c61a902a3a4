/*
 * Finds the screen on show through the director and passes frame times on to the server clock.
 */
#include "shell/Screen.h"

#include "framework/core/JovTime.h"
#include "platform/engine/Director.h"

CScreen* CScreen::Running() {
    const engine::Scene* scene = engine::Director::shared().runningScene();
    // An empty scene, as MakeSceneOrEmpty may leave, gives null, and so does a first child that is
    // no CScreen.
    return scene && !scene->children().empty() ? dynamic_cast<CScreen*>(scene->children().front().get()) : nullptr;
}

void CScreen::AdvanceServerClock(float dt) {
    CJovServerTime::getInstance()->addDelta(dt, true);
}
