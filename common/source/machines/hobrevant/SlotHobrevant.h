// Hobrevant: a wizard's realm, with orbs to pick and more to unlock.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusScreen.h"
#include "machines/hobrevant/OrbPlan.h"

// Both records are constexpr in their .cpp files. These extern declarations give them external
// linkage, without which other files could not reach them.
extern const SMachineInfo g_sHB_Machine;
extern const SBonusInfo g_sHB_Bonus;

using CSlotHobrevantGame = CSlotMachineGame<g_sHB_Machine>;
using CSlotHobrevantHelp = CSlotMachineHelp<g_sHB_Machine>;

// Runs as a state machine that Play advances and OnTouch nudges: a wait to choose, then a loop of
// waiting for a touch and fading the picked orb, until all the plan's picks are revealed and the
// takings are collected.
class CSlotHobrevantBonus final : public CBonusScreen {
public:
    CSlotHobrevantBonus() : CBonusScreen(g_sHB_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotHobrevantBonus>(); }

    static SDesignRect OrbBox(int orb);

private:
    enum eState {
        kState_ChooseEnter,
        kState_Choose,
        kState_PickEnter,
        kState_Pick,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_CollectEnter,
        kState_Collect,
    };

    struct SOrb {
        SDesignRect box;
        int kind = 0;
        CBonusNode picture;
        int order = -1; // which of the plan's values it shows; -1 until it is picked
        bool locked = false;
        bool revealed = false;

        bool IsPicked() const { return order >= 0; }
    };

    int Settle() override;
    void BuildStage() override;
    void BeginPlay() override;
    void Play(float dt) override;
    void OnTouch() override;

    void TakePick(SOrb& orb);
    void UpdateAnims();
    void UpdateExtraOrbUnlockAnims();
    void Unlock();
    void ShowValue(const SOrb& orb);
    void ShowDecoys();
    bool PicksRemain() const { return m_nPicksMade < m_plan.picks; }

    eState m_nState = kState_ChooseEnter;
    SPickPlan m_plan;
    bool m_hasSecondLevel = false;
    int m_nPicksMade = 0;
    // Trails m_nPicksMade while picked orbs are still fading, as another orb may be touched before
    // the last one has gone.
    int m_nRevealed = 0;
    SOrb* m_selected = nullptr;
    // Null until the second level opens, which also keeps Unlock from running twice.
    SOrb* m_unlockOrb = nullptr;
    std::array<SOrb, kOrbs> m_orbs;
    std::array<CBonusNode, kOrbs> m_valueLabels; // by order of picking
    CBonusNode m_marker;
    CBonusNode m_newOrbs;
};
