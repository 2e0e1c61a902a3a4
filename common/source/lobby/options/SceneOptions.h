// The options: volume, switches, the FAQ with its way to support, and support's answer when one is waiting.
#pragma once

#include "lobby/options/OptionsPopup.h"
#include "shell/SceneGeneric.h"

namespace engine {
class Slider;
}
struct SOptionSwitch;

class CSceneOptions : public CSceneGeneric {
public:
    static engine::Scene* scene();

    bool init() override;
    void onExit() override;
    void update(float dt) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void onMenuButtonCallback(engine::MenuItem* sender) override;
    int ScreenId() const override { return kScene_Options; }

    // For a build that offers a log-in; this one has no button for it.
    void FBLogoutButtonCallback();

private:
    // An Enter state does its work from update and then moves on. The states without a case in
    // update, such as kState_ShowInfoPopupWait, last until a pop-up button changes them, while
    // Support, SupportFile and Rate end by the timer at the latest.
    enum eState {
        kState_None = 0,
        kState_IdleEnter = 1,
        kState_Idle = 2,
        kState_FBLogoutEnter = 3,
        kState_FBLogout = 4,
        kState_ConfirmReinstallEnter = 13,
        kState_ConfirmReinstallWait = 14,
        kState_ReinstallCompleteEnter = 15,
        kState_ReinstallCompleteWait = 16,
        kState_ShowInfoPopupEnter = 17,
        kState_ShowInfoPopupWait = 18,
        kState_SupportEnter = 19,
        kState_Support = 20,
        kState_SupportFileEnter = 21,
        kState_SupportFile = 22,
        kState_SupportFileResults = 23,
        kState_RateEnter = 24,
        kState_Rate = 25,
    };

    void AddVolumeSlider();
    void AddSwitch(const SOptionSwitch& option);
    void AddButtons();
    void EnableMenu(bool enabled);

    void volumeSfxSliderCallback(float value);
    void SwitchCallback(const SOptionSwitch& option);
    void InfoButtonCallback();
    void CreditsButtonCallback();
    void ReinstallButtonCallback();
    void MsgBoxOkayButtonCallback();
    void MsgBoxCancelButtonCallback();

    void OnStateFBLogoutEnter();
    void OnStateConfirmReinstallEnter();
    void OnStateReinstallCompleteEnter();
    void OnStateShowInfoPopupEnter();
    void OnStateSupportEnter(float dt);
    void OnStateSupport(float dt);
    void OnStateSupportFileEnter();
    void OnStateSupportFile(float dt);
    void OnStateRateEnter();
    void OnStateRate(float dt);
    // Adds to m_timer, so the state before must have set it to 0.
    void IdleAfter(float seconds, float dt);

    // Goes on to `waitState`, or to idle when the pop-up cannot be built.
    bool CreateMessageBox(const sPopupParms& parms, eState waitState);
    // Also clears up after a pop-up that could be built only in part.
    void DestroyMessageBox();

    eState m_state = kState_None;
    // Counts down in kState_SupportEnter and up in the other timed states. Whoever enters a timed
    // state sets the starting value.
    float m_timer = 0;
    // Set by the first press of the exit button and not cleared again.
    bool m_leaving = false;
    // Parent of the switches and of the info, credits and reinstall buttons; the exit button
    // belongs to another menu.
    engine::Menu* m_optionsMenu = nullptr;
    // Null when the slider could not be created.
    engine::Slider* m_slider = nullptr;
    COptionsPopup m_popup;
};
