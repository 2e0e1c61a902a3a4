// Marrowby: a hunt for buried treasure.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusScreen.h"

extern const SMachineInfo g_sMW_Machine;
extern const SBonusInfo g_sMW_Bonus;

using CSlotMarrowbyGame = CSlotMachineGame<g_sMW_Machine>;
using CSlotMarrowbyHelp = CSlotMachineHelp<g_sMW_Machine>;

// What each dig finds: pieces of the total and two crosses (0) in any order, then the third cross.
// A total too small for so many digs gets fewer, down to one that pays.
std::vector<int> PlanDigs(int total, int digs);

class CSlotMarrowbyBonus final : public CBonusScreen {
public:
    static constexpr int kSpotCount = 14;
    static constexpr int kCrossCount = 3;

    CSlotMarrowbyBonus() : CBonusScreen(g_sMW_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotMarrowbyBonus>(); }
    static SDesignRect SpotBox(int spot);

    void onEnter() override;

    std::span<const int> Finds() const { return m_finds; }
    int PicksMade() const { return m_nPicksMade; }

private:
    enum eState {
        kState_ChooseEnter,
        kState_Choose,
        kState_PickEnter,
        kState_Pick,
        kState_ShowPrizeEnter,
        kState_ShowPrize,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_CollectEnter,
        kState_Collect,
    };

    struct SDigSite {
        CBonusNode mark;
        CBonusNode hole;
        bool dug = false;
    };

    int Settle() override;
    void BeginPlay() override;
    void Play(float dt) override;
    void OnTouch() override;

    void Dig(SDigSite& site);
    void ShowFind();
    void PutFindAway();
    int LastFind() const { return m_finds[m_nPicksMade - 1]; }

    eState m_nState = kState_ChooseEnter;
    std::vector<int> m_finds; // by order of digging
    int m_nPicksMade = 0;
    int m_nSelected = -1;
    int m_nCrossesFound = 0;
    int m_runningTotal = 0;
    std::array<SDigSite, kSpotCount> m_sites;
    std::array<CBonusNode, kCrossCount> m_smallCrosses;
    CBonusNode m_bigCross;
    CBonusNode m_chest;
    CBonusNode m_valueLabel;
    CBonusNode m_runningTotalLabel;
};
