// The prize wheel that the player may spin for free every four hours.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "lobby/MessageBox.h"
#include "lobby/wheel/WheelSpin.h"
#include "shell/CountUp.h"
#include "shell/SceneGeneric.h"

// Declares the daily wheel scene, which holds the spin, the prize and the nodes that show them.
// The state drives everything: an "Enter" state does its set-up in one update and hands over to
// the state that lasts. The prize lives in two amounts, the whole for display and the unpaid rest
// for the balance, and the second must reach zero before the scene returns to idle.
class CJovButton;

class CSceneDailySpin : public CSceneGeneric {
public:
    static engine::Scene* scene();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void ReturnToLastScene() override;
    // Adds what is left of the prize to the balance; calling it again adds nothing.
    void PayRest() override;

protected:
    // For a build that sells spins. This one has no product for them, so nothing leads here.
    void OnStatePaidWheelSpinEnter();
    void OnStateDisplayCommError();

private:
    enum eState {
        kState_IdleEnter = 0,
        kState_Idle = 1,
        kState_FreeWheelSpinEnter = 2,
        kState_FreeWheelSpin = 3,
        kState_PaidWheelSpinEnter = 4,
        kState_PaidWheelSpin = 5,
        kState_CollectEnter = 6,
        kState_Collect = 7,
        kState_DisplayCommError = 14,
        kState_DisplayMessageWait = 15,
        kState_Exit = 16,
        kState_ExitWait = 17,
    };

    // The values index m_sounds, apart from kSound_None, and kNumSounds gives its size.
    enum eSound {
        kSound_None = -1,
        kSound_Spin = 2,
        kSound_Slowing = 3,
        kSound_Crawling = 4,
        kSound_Outro = 6,
        kNumSounds = 7,
    };

    bool CreateBonusRound();
    bool CreateWheel(eSpin spin);
    void CreateSpinButton();
    void CreateInfoBox();

    void OnStateIdleEnter();
    void OnStateFreeWheelSpinEnter();
    void OnStateFreeWheelSpin(float dt);
    void OnStateCollectEnter();
    void OnStateCollect(float dt);
    void OnStateExit();

    void ButtonCallback(engine::MenuItem* sender);
    void StartSpin(eSpin spin);
    void UpdateCountdown(float dt);
    void OfferSpin(bool offered);
    void Pay(std::uint64_t amount);
    void ShowBalance();
    void SwitchSound(eSound sound);

    eState m_state = kState_IdleEnter;
    CWheelSpin m_spin;
    // Stays whole while m_unpaid runs down, as the "You won" text and the count-up start from it.
    std::uint64_t m_prize = 0;
    std::uint64_t m_unpaid = 0; // of the prize
    CCountUp m_countUp;
    // Seconds since the last count-up tick.
    float m_countTimer = 0;
    float m_countdownTimer = 0;

    std::array<CSoundHandle, kNumSounds> m_sounds;
    // The wheel sound that SwitchSound stops before it plays the next.
    eSound m_currentSound = kSound_None;

    CPopup m_stage; // the wheel and all around it
    CMessageBox m_messageBox;
    engine::Menu* m_menu = nullptr;
    engine::MenuItem* m_exitButton = nullptr;
    CJovButton* m_spinButton = nullptr;
    // This and the node pointers below are cleared when the exit closes m_stage, which holds their
    // nodes.
    engine::Node* m_wheel = nullptr;
    engine::Node* m_pointer = nullptr;
    engine::Node* m_logo = nullptr;
    engine::Label* m_balance = nullptr;
    engine::Label* m_info = nullptr;
    engine::Label* m_countdown = nullptr;
};
