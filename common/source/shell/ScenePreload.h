// The splash screen. It does the start-up work that needs a running engine, a step at a time, so that the picture is
// drawn before the slow steps.
#pragma once

#include "shell/StartupScreen.h"

class CScenePreload : public CStartupScreen {
public:
    static engine::Scene* scene();

    CScenePreload();

    void onEnter() override;

private:
    enum eState {
        kReadDataEnter = 1,
        kReadData = 2,
        kCleanUpEnter = 3,
        kCleanUp = 4,
        kStoreCheckEnter = 5,
        kStoreCheck = 6,
        kInitAdsEnter = 7,
        kInitAds = 8,
        kIdleEnter = 9,
        kIdle = 10,
        kExitEnter = 11,
        kExitWait = 12,
    };

    bool AddContent() override;
    void RunState() override;

    void BeginStep(const char* status, eState step);

    void OnStateReadDataEnter() { BeginStep("Reading Data...", kReadData); }
    void OnStateReadData();
    void OnStateCleanUpEnter() { BeginStep("Cleaning Up...", kCleanUp); }
    void OnStateCleanUp();
    void OnStateStoreCheckEnter() { BeginStep("Checking Store...", kStoreCheck); }
    void OnStateStoreCheck() { m_state = kInitAdsEnter; }
    void OnStateInitAdsEnter() { BeginStep("Initializing...", kInitAds); }
    void OnStateInitAds();
    void OnStateIdleEnter() { BeginStep("Preparing Casino...", kIdle); }
    void OnStateIdle();
    void OnStateExitEnter();

    eState m_state = kReadDataEnter;
    CJovShadowLabelBMFont* m_status = nullptr;
};
