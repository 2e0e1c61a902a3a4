// Builds a screen from its id, so that no screen needs to know another's class. The application fills the table.
#pragma once

#include "state/GameScene.h"

#include <functional>
#include <span>

namespace engine {
class Scene;
}

using SceneMaker = std::function<engine::Scene*()>;

void RegisterScene(int id, SceneMaker maker);
bool IsSceneRegistered(int id);

// Null for an id without a screen, and when the screen's own scene() says so.
engine::Scene* SceneClassFactory(int id);

// For a way back that must lead somewhere, even when a machine's files have been damaged meanwhile.
engine::Scene* BuildSceneOrLobby(int id);

struct SPreloadAsset {
    int folderKind; // as for GetAssetPath
    const char* file;
};

// What the loading screen reads before it builds a screen. No screen has such a list.
std::span<const SPreloadAsset> GetScenePreloadAssets(int id);

// The game screen of the machine selected in the lobby, or kScene_Invalid.
eGameScene GetCurrentGameSceneEnum();
