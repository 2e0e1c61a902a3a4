// Veshanni: a visit to the three bears' cottage.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusPlans.h"
#include "machines/bonus/BonusScreen.h"

extern const SMachineInfo g_sVH_Machine;
extern const SBonusInfo g_sVH_Bonus;

using CSlotVeshanniGame = CSlotMachineGame<g_sVH_Machine>;
using CSlotVeshanniHelp = CSlotMachineHelp<g_sVH_Machine>;

// Plays up to three rounds of three items against a single plan, drawn once in Settle. The counts
// of picks therefore run on from round to round, while m_items is filled anew for each.
class CSlotVeshanniBonus final : public CBonusScreen {
public:
    CSlotVeshanniBonus() : CBonusScreen(g_sVH_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotVeshanniBonus>(); }

    static constexpr int kItemsPerRound = 3;

    const SPickPlan& Plan() const { return m_plan; }

private:
    // An Enter state lasts for one call of Play: it starts a wait or does the step's work, then
    // moves on to its partner.
    enum eState {
        kState_StartRoundEnter,
        kState_StartRound,
        kState_ChooseEnter,
        kState_Choose,
        kState_PickEnter,
        kState_Pick,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_CollectEnter,
        kState_Collect,
    };

    struct SItem {
        SDesignRect box;
        SSpot valueAt;
        CBonusNode picture;
        CBonusNode glow;
        int order = -1; // which of the plan's values it shows; -1 until it is picked
        // Keeps UpdateAnims from showing a picked item's value twice.
        bool revealed = false;

        bool IsPicked() const { return order >= 0; }
    };

    int Settle() override;
    void BuildStage() override;
    void BeginPlay() override {}
    void Play(float dt) override;
    void OnTouch() override;

    void ShowRoom();
    void BuildRound();
    void TakePick(SItem& item);
    void UpdateAnims();
    void Reveal(SItem& item);
    void ShowDecoys();

    eState m_nState = kState_StartRoundEnter;
    SPickPlan m_plan;
    // Indexes kRounds, so it must stay below 3; UpdateAnims raises it only while picks are left.
    int m_nRound = 0;
    int m_nPicksMade = 0;
    // Trails m_nPicksMade, as a pick is counted on being taken and shown in a later call of Play.
    int m_nRevealed = 0;
    // Points into m_items. OnTouch sets it before entering kState_AnimWaitEnter, the one state
    // that reads it.
    SItem* m_selected = nullptr;
    std::array<SItem, kItemsPerRound> m_items;
    CBonusNode m_room;
};
