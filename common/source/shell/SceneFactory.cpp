/*
 * Holds a table of makers, one slot to a scene id, and runs the maker when its screen is asked
 * for, with the lobby's as the fallback in BuildSceneOrLobby.
 */
#include "shell/SceneFactory.h"

#include "state/Catalogue.h"

#include <array>
#include <utility>

namespace {
std::array<SceneMaker, kScene_None> s_makers;
}

void RegisterScene(int id, SceneMaker maker) {
    // An id outside the table makes at() throw; a second maker for the same id replaces the first.
    s_makers.at(id) = std::move(maker);
}

bool IsSceneRegistered(int id) {
    return id >= 0 && id < kScene_None && s_makers[id];
}

engine::Scene* SceneClassFactory(int id) {
    return IsSceneRegistered(id) ? s_makers[id]() : nullptr;
}

engine::Scene* BuildSceneOrLobby(int id) {
    engine::Scene* scene = SceneClassFactory(id);
    return scene ? scene : SceneClassFactory(kScene_Lobby);
}

std::span<const SPreloadAsset> GetScenePreloadAssets(int /*id*/) {
    return {};
}

eGameScene GetCurrentGameSceneEnum() {
    const sGameInfo* game = GetCurrentGameInfo();
    return game ? game->gameScene : kScene_Invalid;
}
