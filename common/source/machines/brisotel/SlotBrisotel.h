// Brisotel: young animals, and chipmunks that hide prizes round after round.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusScreen.h"

// The definitions are constexpr, which alone would keep each private to its .cpp file. These
// extern declarations, seen first, give them external linkage.
extern const SMachineInfo g_sBZ_Machine;
extern const SBonusInfo g_sBZ_Bonus;

using CSlotBrisotelGame = CSlotMachineGame<g_sBZ_Machine>;
using CSlotBrisotelHelp = CSlotMachineHelp<g_sBZ_Machine>;

// Play moves the states and OnTouch only picks a stand. A round passes through them in order,
// skipping the award's flight in the last one, and EndRound either returns to the first state or
// ends the play.
class CSlotBrisotelBonus final : public CBonusScreen {
public:
    CSlotBrisotelBonus() : CBonusScreen(g_sBZ_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotBrisotelBonus>(); }

    static constexpr int kChipmunks = 3;

private:
    enum eState {
        kState_StartRoundEnter,
        kState_StartRound,
        kState_ChooseEnter,
        kState_Choose,
        kState_PickEnter,
        kState_Pick,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_MoveAwardEnter,
        kState_MoveAward,
        kState_CollectEnter,
        kState_Collect,
    };

    struct SChipmunk {
        CBonusNode picture;
        CBonusNode jump;
    };

    // Where one of them stands in this round.
    struct SStand {
        // Points into m_chipmunks and is dealt anew each round, so characters change stands while
        // their nodes are reused.
        SChipmunk* chipmunk = nullptr;
        SSpot at;
        CBonusNode decoy;
    };

    int Settle() override;
    void BuildStage() override { CreatePrompt(); }
    void BeginPlay() override;
    void Play(float dt) override;
    void OnTouch() override;

    void StartRound();
    bool HaveAllAppeared() const;
    void PulsePrompt();
    void TakePick();
    void Reveal();
    void MoveAward();
    void EndRound();
    bool IsLastRound() const { return m_nRound + 1 == std::ssize(m_values); }

    eState m_nState = kState_StartRoundEnter;
    std::vector<int> m_values; // by round; the last is 0
    int m_nRound = 0;
    // Points into m_stands. Null until the first pick, so only the states that follow a touch may
    // read it.
    SStand* m_selected = nullptr;
    std::array<SChipmunk, kChipmunks> m_chipmunks;
    std::array<SStand, kChipmunks> m_stands;
    CBonusNode m_marker;
    CBonusNode m_tallyHeading;
    // The latest round's prize, whose flight kState_MoveAward waits for.
    CBonusNode m_prize;
};
