// The maker's logo: two halves slide together, the name fades in between them, and the lobby follows.
#pragma once

#include "framework/widgets/JovLayout.h"
#include "shell/StartupScreen.h"

class CSceneLogo : public CStartupScreen {
public:
    static engine::Scene* scene();

    // The ground lies at 0, below the centre piece at 10 and the halves at 100.
    CSceneLogo() : CStartupScreen(0) {}

    void onEnter() override;

private:
    // The numbers follow the order of play, and no handler goes back to an earlier one.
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

    // Moves a half from fromY to the design centre; next is the state that waits for it to arrive.
    void SlideIn(engine::Node* piece, int fromY, eState next);
    void AwaitAction(eState next);

    void OnStateIdleEnter() { m_state = kIdle; }
    void OnStateIdle();
    void OnStateTopEnter() { SlideIn(m_top, 0, kTop); }
    void OnStateTop() { AwaitAction(kBottomEnter); }
    void OnStateBottomEnter() { SlideIn(m_bottom, kDesignHeight, kBottom); }
    void OnStateBottom() { AwaitAction(kCentreEnter); }
    void OnStateCentreEnter();
    void OnStateCentre() { AwaitAction(kHold); }
    void OnStateHold();

    eState m_state = kIdleEnter;
    engine::Node* m_top = nullptr;
    engine::Node* m_centre = nullptr;
    engine::Node* m_bottom = nullptr;
    // The action being waited for. The three pieces share it in turn, as AwaitAction lets go of it
    // before the next one starts.
    engine::RefPtr<engine::Action> m_action;
};
