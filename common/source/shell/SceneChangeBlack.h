// The short screen between a machine and the store: a moment of black, or a wipe of coins, by g_eChangeBlackType.
// It then builds the screen named by g_eNextScene.
#pragma once

#include "shell/Screen.h"

#include <vector>

class CSceneChangeBlack : public CScreen {
public:
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void StartNextTile();
    bool IsWipeDone() const;
    void ChangeScene();

    float m_time = 0;
    std::vector<engine::Node*> m_tiles;
    int m_tilesStarted = 0;
    engine::RefPtr<engine::Action> m_lastPop;
};
