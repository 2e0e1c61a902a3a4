// Pellowick: fruit, bars and sevens.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusScreen.h"
#include "machines/pellowick/BarPlan.h"

extern const SMachineInfo g_sPW_Machine;
extern const SBonusInfo g_sPW_Bonus;

using CSlotPellowickGame = CSlotMachineGame<g_sPW_Machine>;
using CSlotPellowickHelp = CSlotMachineHelp<g_sPW_Machine>;

class CSlotPellowickBonus final : public CBonusScreen {
public:
    CSlotPellowickBonus() : CBonusScreen(g_sPW_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotPellowickBonus>(); }

private:
    // Some numbers are fixed by hand and the rest count on from them: ChooseEnter to AnimWaitEnter
    // are 4 to 8, and Collect is 11. A state added in between shifts those after it, up to the
    // next fixed number.
    enum eState {
        kState_ChooseEnter = 4,
        kState_Choose,
        kState_PickEnter,
        kState_Pick,
        kState_AnimWaitEnter,
        kState_CollectEnter = 10,
        kState_Collect,
        kState_BonusRevealPick = 16
    };

    struct SReel {
        CBonusNode spin;
        CBonusNode label;
        bool stopped = false;
        float labelDelay = 0; // seconds until its value shows
    };

    int Settle() override;
    void BuildStage() override;
    void OnStateBonusEnter() override;
    void BeginPlay() override {}
    void Play(float dt) override;
    void OnTouch() override;

    void AwaitPick(float dt);
    void StopReel();
    void RevealPick(float dt);
    void UpdateAnims(float dt);

    SBarPrizes m_prizes;
    // Ordered by stopping and not by reel, so an index into m_reels is not one into this. Until
    // filled, every piece is 0, a miss.
    BarPieces m_pieces{};
    std::array<SReel, kBarReels> m_reels;
    eState m_nState = kState_ChooseEnter;
    int m_nPicksMade = 0;
    // Starts at -1, which is no reel, so check it before using it as an index.
    int m_nSelected = -1;
};
