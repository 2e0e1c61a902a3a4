// Scrolls the credits up the screen, over and over.
#pragma once

#include "shell/SceneGeneric.h"

class CSceneCredits : public CSceneGeneric {
public:
    static engine::Scene* scene();

    int ScreenId() const override { return kScene_Credits; }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void AddRows();

    int m_height = 0; // in the design space
    engine::Node* m_scroll = nullptr;
    engine::RefPtr<engine::Action> m_move;
};
