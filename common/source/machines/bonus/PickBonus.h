// The pick bonus: the player opens one item after another, and the k-th pick shows the k-th value of the plan,
// whichever item it is. Then the items left over show decoys.
//
// Most games are a description and nothing else (CPickBonusOf). One with a rule of its own overrides a hook.
#pragma once

#include "machines/bonus/BonusScreen.h"
#include "machines/bonus/PickInfo.h"

struct SBoardItem {
    const SPickItem* place = nullptr;
    int index = 0;
    int order = -1; // which of the plan's values it shows; -1 until it is picked or given a decoy
    bool picked = false;
    bool revealed = false;
    float sincePick = 0;
    CBonusNode body;
    CBonusNode glow;
    CBonusNode reveal;
    CBonusNode prize;
};

class CPickBonus : public CBonusScreen {
public:
    explicit CPickBonus(const SBonusInfo& info) : CBonusScreen(info), m_picks(*info.picks) {}

    const SPickPlan& Plan() const { return m_plan; }
    int PicksMade() const { return m_nPicksMade; }

protected:
    virtual int DrawPickCount();
    virtual int DrawAward();
    virtual SPickPlan MakePlan(int picks, int total);

    virtual void BuildBoard();
    virtual void BuildItem(SBoardItem& item);
    // The wait for choosing is over: idle loops and glows start.
    virtual void WakeItems();
    // Every frame in which a pick is awaited, once the prompt is due.
    virtual void OfferPick() { Prompt().Show(); }
    // Every frame while the player picks.
    virtual void UpdateAnims(float dt);

    // The item has its order by now.
    virtual void StartReveal(SBoardItem& item);
    virtual bool IsRevealOver(SBoardItem& item);
    // Puts away what played, and shows the value or the marker.
    virtual void FinishReveal(SBoardItem& item);
    virtual void ShowDecoy(SBoardItem& item);
    // The last reveal is over: the glows end and the decoys show.
    virtual void BeginCollect();
    virtual float CollectWait() const { return m_picks.waits.collect; }
    // The last frame before the outro.
    virtual void EndPicking();

    int Settle() override;
    void BuildStage() override;
    void BeginIntro() override;
    void BeginPlay() override;
    void Play(float dt) override;
    void OnTouch() override;
    bool KeepsBoardUnderOutro() const final { return m_picks.boardStaysUnderOutro; }

    const SPickInfo& Picks() const { return m_picks; }
    std::span<SBoardItem> Items() { return m_items; }
    bool PicksRemain() const { return m_nPicksMade < m_plan.picks; }
    bool FindsMarker(const SBoardItem& item) const { return m_plan.IsMarker(item.order); }
    CBonusNode& ValueLabel(const SBoardItem& item) { return m_valueLabels[item.order]; }
    CBonusNode& Marker() { return m_marker; }
    // A layer on an item, standing at `at`.
    CBonusNode AddLayer(const SItemLayer& layer, const SPickItem& place, SSpot at);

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
        kState_CollectEnter,
        kState_Collect,
        kState_CongratsEnter,
        kState_Congrats,
    };

    void BeginChoosing();
    void EndCollect();
    void TakePick(SBoardItem& item);
    void Pulse(SBoardItem& item);
    const SItemLayer* RevealLayer(const SBoardItem& item) const;
    CBonusNode& Actor(SBoardItem& item) const;
    void HideLayers(SBoardItem& item, eLeaves moment);

    const SPickInfo& m_picks;
    SPickPlan m_plan;
    eState m_nState = kState_StartRoundEnter;
    int m_nPicksMade = 0;
    int m_nRevealed = 0;
    int m_nSelected = -1;
    int m_runningTotal = 0;
    std::vector<SBoardItem> m_items;
    std::vector<CBonusNode> m_valueLabels; // by order of picking
    CBonusNode m_marker;
    CBonusNode m_markerReveal; // waits for the item that finds the marker
    CBonusNode m_runningTotalLabel;
};

template <const SBonusInfo& info>
struct CPickBonusOf {
    static engine::Scene* scene() { return MakeScene<CPickBonus>(info); }
};
