// A pick game of one stage or two. The k-th pick of a stage shows its k-th value, whichever item it is; picks may
// overlap, and a stage ends when its reveals have. The hosted games and the archery games stand on it.
#pragma once

#include "machines/bonus/BonusScreen.h"
#include "machines/bonus/twostage/TwoStagePlans.h"

struct SStageItem {
    int index = 0;
    SDesignRect box;
    float valueScale = 1;
    CBonusNode actor; // the sheet that plays when the item is picked, and then leaves
    int order = -1;   // which of the stage's values it shows; -1 until it is picked or given a decoy
    bool revealed = false;
};

class CTwoStageBonus : public CBonusScreen {
public:
    const std::vector<SStageItem>& Items() const { return m_items; }

protected:
    static constexpr int kZItems = 400;

    // The prompt comes back `promptWait` seconds after a reveal.
    CTwoStageBonus(const SBonusInfo& info, const STwoStageRules& rules, float promptWait)
        : CBonusScreen(info), m_rules(rules), m_promptWait(promptWait) {}

    // Builds the stage's board, with AddItem for whatever can be picked.
    virtual void BuildItems() = 0;
    virtual void BeginWelcome() {}
    virtual bool IsWelcomeOver() { return true; }
    // A touch while a pick is awaited, on an item or not.
    virtual void OnChoosingTouch() {}
    // The item has its order by now.
    virtual void StartReveal(SStageItem& item) = 0;
    virtual void FinishReveal(SStageItem& item) { ShowValue(item); }
    virtual void ShowDecoy(SStageItem& item) { ShowValue(item); }
    virtual void BeginFarewell() = 0;
    virtual bool IsFarewellOver() = 0;
    // After its farewell. Clears the board and ends the play.
    virtual void EndLastStage();

    // Leaves the board standing for so long, and then ends the play.
    void Linger(float seconds);
    void AddItem(const SDesignRect& box, float valueScale, CBonusNode actor);
    // Its number, or the collect marker.
    void ShowValue(const SStageItem& item);

    const SPickPlan& StagePlan() const { return m_stagePlan; }
    bool IsSecondStage() const { return m_bSecondStage; }
    // Whether another stage follows this one.
    bool LeadsOn() const { return !m_bSecondStage && m_secondPrize > 0; }
    bool PicksRemain() const { return m_nPicksMade < m_stagePlan.picks; }
    bool AllRevealed() const { return m_nRevealed == m_stagePlan.picks; }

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

    int Settle() final;
    void BeginPlay() final { m_nState = kState_StartRoundEnter; }
    void Play(float dt) final;
    void OnTouch() final;

    void StartStage();
    void TakePick();
    void UpdateAnims();
    void ShowDecoys();
    void EndStage();

    const STwoStageRules& m_rules;
    const float m_promptWait;
    SPickPlan m_stagePlan;
    int m_secondPrize = 0;
    bool m_bSecondStage = false;
    eState m_nState = kState_StartRoundEnter;
    int m_nPicksMade = 0;
    int m_nRevealed = 0;
    int m_nSelected = -1;
    float m_lingerTime = 0;
    std::vector<SStageItem> m_items;
    std::vector<CBonusNode> m_valueLabels; // by order of picking
    CBonusNode m_marker;
};
