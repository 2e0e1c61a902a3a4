// The maker's logo: two halves slide together, the name fades in between them, and the lobby follows.
#pragma once

#include "shell/StartupScreen.h"

class CSceneLogo : public CStartupScreen {
public:
    static engine::Scene* scene();

    CSceneLogo() : CStartupScreen(0) {}

    void onEnter() override;

private:
    enum eState {
        kIdleEnter = 1,
        kIdle = 2,
        kTopEnter = 3,
        kTop = 4,
        kBottomEnter = 5,
        kBottom = 6,
        kCentreEnter = 7,
        kCentreFade = 8,
        kHold = 9,
        kExitWait = 10,
    };

    bool AddContent() override;
    void RunState() override;

    void SlideIn(engine::Node* piece, int fromY, eState next);
    void AwaitAction(eState next);
    void OnStateIdle();
    void OnStateCentreEnter();
    void OnStateHold();

    eState m_state = kIdleEnter;
    engine::Node* m_top = nullptr;
    engine::Node* m_centre = nullptr;
    engine::Node* m_bottom = nullptr;
    engine::RefPtr<engine::Action> m_action;
};
