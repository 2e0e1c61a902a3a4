// The loading screen between the lobby and a machine. It builds the screen named by g_eNextScene once the old one is
// gone, and leads back to the lobby from a machine that cannot be built.
#pragma once

#include "shell/LoadBar.h"
#include "shell/Screen.h"

#include <cstddef>

class CSceneChange : public CScreen {
public:
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    enum eState {
        kLoadAssetsEnter = 1,
        kLoadAssets = 2,
        kLoadNextSceneEnter = 3,
        kLoadNextScene = 4,
        kLobbySceneEnter = 5,
        kLobbyScene = 6,
    };

    bool AddMachineCard();
    void ShowLoadError();

    void OnStateLoadAssetsEnter();
    void OnStateLoadAssets();
    void OnStateLoadNextSceneEnter(float dt);
    void OnStateLobbySceneEnter(float dt);

    eState m_state = kLoadAssetsEnter;
    float m_time = 0;
    size_t m_preloadIndex = 0;
    CLoadBar m_loadBar;
    engine::Node* m_logo = nullptr;
};
