// Estovarre: the high life, with a wheel of prizes.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusScreen.h"
#include "machines/estovarre/PrizeWheel.h"

extern const SMachineInfo g_sEV_Machine;
extern const SBonusInfo g_sEV_Bonus;

using CSlotEstovarreGame = CSlotMachineGame<g_sEV_Machine>;
using CSlotEstovarreHelp = CSlotMachineHelp<g_sEV_Machine>;

// The wheel counterpart of Crestomir's bonus screen: it fills in the same Settle, BuildStage,
// BeginPlay and Play, but declares a callback for its spin button in place of OnTouch.
class CSlotEstovarreBonus final : public CBonusScreen {
public:
    CSlotEstovarreBonus() : CBonusScreen(g_sEV_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotEstovarreBonus>(); }

    bool init() override;

private:
    enum eState {
        kState_SpinButtonEnter,
        kState_SpinButton,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_CollectEnter,
        kState_Collect,
    };

    int Settle() override;
    void BuildStage() override;
    void BeginPlay() override;
    void Play(float dt) override;

    void SpinButtonCallback();
    void UpdateWheel();
    void DrawWheel();
    void SwitchSlowSound(const char* sound);

    eState m_nState = kState_SpinButtonEnter;
    // Prize targets from FindWheelPrize are numbered the way this class counts segments, which
    // runs opposite to the clockwise order of WheelFace.
    CWheelMotion m_motion;
    // Points at a name without owning it, so the text must outlast the pointer.
    const char* m_slowSound = nullptr;
    CBonusNode m_wheel;
    CBonusNode m_pointer;
    CBonusNode m_spinButton;
};
