// A race to three. Every pick uncovers one of a few runners and earns it a mark. Each runner gets two, and the last
// pick gives the winner its third, and the player the winner's prize. Reveals may overlap.
//
// A game supplies its plan, its board, and how a reveal and a mark look.
#pragma once

#include "machines/bonus/BonusScreen.h"

constexpr int kRaceMarks = 3;

struct SRacePlan {
    std::vector<int> steps;  // the runner that each pick uncovers
    std::vector<int> prizes; // by runner, in line bets

    int Winner() const { return steps.back(); }
};

// Draws the order, then the winner, then a ladder of prizes around the award.
SRacePlan PlanLadderRace(int award, int runners);

struct SRaceInfo {
    int items = 0;
    float chooseWait = 0;             // in seconds, before the items start to move and can be picked
    float collectWait = 1.2f;         // after the last mark
    bool promptOutlastsMarks = false; // otherwise every mark hides it for a moment
};

class CRaceBonus : public CBonusScreen {
public:
    struct SPick {
        int item = 0;
        int runner = 0;
        int order = 0; // how many picks came before it
        CBonusNode reveal;
        bool marked = false;
    };

    const SRacePlan& Plan() const { return m_plan; }
    int ItemCount() const { return m_race.items; }
    // Where boxes overlap, the first item not yet picked takes the touch.
    virtual SDesignRect BoxOf(int item) const = 0;
    int MarksOf(int runner) const;

protected:
    CRaceBonus(const SBonusInfo& info, const SRaceInfo& race) : CBonusScreen(info), m_race(race) {}

    virtual SRacePlan PlanRace(int award) = 0;
    // Sets the items moving, when the wait for choosing is over.
    virtual void StartItems() {}
    // For what goes on in every frame while the race is run.
    virtual void UpdateBoard() {}
    // Takes the item away, and answers what will play in its place.
    virtual CBonusNode Uncover(const SPick& pick) = 0;
    // Asked in every frame from the reveal's last on, until the mark is due.
    virtual bool FinishReveal(SPick&) { return true; }
    // `mark` counts the runner's marks from 0.
    virtual void ShowMark(SPick& pick, int mark) = 0;

    void BeginPlay() override {}

private:
    enum eState {
        kState_ChooseEnter = 4,
        kState_Choose,
        kState_PickEnter,
        kState_Pick,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_CollectEnter,
        kState_Collect
    };

    int Settle() final;
    void Play(float dt) final;
    void OnTouch() final;

    void TakePick();
    void UpdateAnims();
    bool IsPicked(int item) const;
    bool PicksRemain() const { return m_picks.size() < m_plan.steps.size(); }

    const SRaceInfo& m_race;
    SRacePlan m_plan;
    eState m_nState = kState_ChooseEnter;
    int m_nSelected = -1;
    std::vector<SPick> m_picks;
};
