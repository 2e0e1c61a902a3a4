// Oltramesh: beasts of the jungle, and a stone disc of three rings.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusScreen.h"
#include "machines/oltramesh/StoneDisc.h"

// The extern declarations give the constexpr records in the .cpp files external linkage, which a
// constexpr variable lacks by itself, so the aliases below name the same object everywhere.
extern const SMachineInfo g_sOT_Machine;
extern const SBonusInfo g_sOT_Bonus;

using CSlotOltrameshGame = CSlotMachineGame<g_sOT_Machine>;
using CSlotOltrameshHelp = CSlotMachineHelp<g_sOT_Machine>;

class CSlotOltrameshBonus final : public CBonusScreen {
public:
    CSlotOltrameshBonus() : CBonusScreen(g_sOT_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotOltrameshBonus>(); }

private:
    // Each Enter state does its set-up in a single Play call and passes on to the state that
    // waits. ShowAward returns to IdleEnter until five spins are done.
    enum eState {
        kState_IdleEnter,
        kState_Idle,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_ShowAwardEnter,
        kState_ShowAward,
        kState_CollectEnter,
        kState_Collect,
    };

    struct SColourNodes {
        CBonusNode glow;
        std::array<CBonusNode, kMarksToWin> marks;
        // Doubles as the index of the next mark to show, so Light must not run a fifth time for
        // one colour.
        int marksLit = 0;
    };

    int Settle() override;
    void BuildStage() override;
    void BeginPlay() override;
    void Play(float dt) override;

    void BuildColour(int colour);
    void OfferSpin();
    void SpinButtonCallback();
    void TurnRings(float dt);
    void Light(SColourNodes& colour);

    eState m_nState = kState_IdleEnter;
    // Filled by Settle; the value labels and every spin read it afterwards.
    SDiscPlan m_plan;
    CStoneDisc m_disc;
    int m_nSpinsDone = 0;
    float m_sinceTick = 0;
    std::array<CBonusNode, kDiscRings> m_rings;
    std::array<SColourNodes, kDiscColours> m_colours;
    CBonusNode m_spinShade;
    CBonusNode m_pressButton;
};
