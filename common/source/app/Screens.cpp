#include "app/Screens.h"

#include "shell/SceneCredits.h"
#include "shell/SceneFactory.h"

namespace {

struct SScreenEntry {
    eGameScene id;
    engine::Scene* (*scene)();
};

constexpr SScreenEntry kScreens[] = {
    {kScene_Credits, CSceneCredits::scene},
};

} // namespace

void RegisterScreens() {
    for (const SScreenEntry& screen : kScreens)
        RegisterScene(screen.id, screen.scene);
}
