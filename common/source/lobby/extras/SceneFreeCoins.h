// Plays a rewarded video and pays coins for it. Whoever opens it sets g_eFreeCoinsReturnScene first.
#pragma once

#include "lobby/MessageBox.h"
#include "shell/SceneGeneric.h"

class CSceneFreeCoins : public CSceneGeneric {
public:
    static engine::Scene* scene();

    CSceneFreeCoins() { spSingleton = this; }
    ~CSceneFreeCoins() override;

    void onEnter() override;
    void update(float dt) override;

    // The newest of these screens, for as long as it lives.
    static inline CSceneFreeCoins* spSingleton = nullptr;

protected:
    // No video of this build pays in wands, and nothing has a message to tell.
    void OnStateShowBoosterAwardEnter();
    bool CreateMessageBox(const char* title, const char* text);

private:
    enum eState {
        kState_IdleEnter = 0,
        kState_Idle = 1,
        kState_ShowAwardEnter = 2,
        kState_ShowAward = 3,
        kState_ShowBoosterAwardEnter = 4,
        kState_ShowBoosterAward = 5,
        kState_Exit = 6,
        kState_ExitWait = 7,
    };

    void UpdateMessage();
    void OnStateIdleEnter();
    void OnStateIdle(float dt);
    void OnStateShowAwardEnter();
    void OnStateExit();
    void ShowAward(const std::string& sum, const char* analyticsKey);
    void ExitFreeCoinsButtonCallback();

    eState m_state = kState_IdleEnter;
    float m_exitTimer = 0;
    bool m_videoDue = false;
    engine::Label* m_message = nullptr;
    engine::MenuItem* m_exitButton = nullptr;
    CMessageBox m_messageBox;
};
