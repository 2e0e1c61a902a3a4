// A game of rounds with one pick each, at which the whole board opens. The items then gather in the middle and spread
// out again, one fewer. The last round's pick finds COLLECT.
#pragma once

#include "machines/bonus/BonusPlans.h"
#include "machines/bonus/BonusScreen.h"

struct SShrinkingInfo {
    eAwardRounds awardRounds = eAwardRounds::kOne;
    int mostRounds = 3;
    std::span<const SSpot> boards; // the places of the full board, then those of each smaller one
    int slots = 0;                 // on the full board
    SSpot gatherAt;
    SDesignRect box; // from a slot's place; its value shows in the middle
    engine::Vec2 anchor = kCentre;
    const char* closed = nullptr;
    const char* opening = nullptr;
    eFit openingFit = kFit_Content;
    const char* shuffleSound = nullptr;
};

class CShrinkingBonus : public CBonusScreen {
public:
    // How many slots this round's board has.
    int BoardSize() const { return m_game.slots - m_nRound; }
    // Boxes of neighbouring rows may overlap, and then the first slot that holds a touch takes it.
    SDesignRect BoxOf(int slot) const;

protected:
    static constexpr int kZOpening = 301;
    static constexpr int kZSpecial = 400;

    CShrinkingBonus(const SBonusInfo& info, const SShrinkingInfo& game) : CBonusScreen(info), m_game(game) {}

    // One opening sheet for each slot, and whatever else the game shows.
    virtual void BuildBoard();
    virtual const char* OpeningSheet(int) const { return m_game.opening; }
    // Answers a decoy for every slot of the full board.
    virtual std::vector<int> PlanRound();
    virtual void BeginChoosing() { Prompt().Show(); }
    // Before anything opens.
    virtual void OnPick() {}
    // The sheet that plays at a slot, and whether a decoy shows there.
    virtual CBonusNode& OpeningAt(int slot) { return m_openings[slot]; }
    virtual bool HoldsValue(int) const { return true; }
    virtual void BeginGathering();
    virtual void BeginCollect() {}

    int Round() const { return m_nRound; }
    bool IsLastRound() const { return m_nRound + 1 == std::ssize(m_amounts); }
    int RoundAmount() const { return m_amounts[m_nRound]; }
    int LargestAmount() const;
    int Selected() const { return m_nSelected; }
    SSpot PlaceOf(int slot) const;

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
        kState_ShowAwardEnter,
        kState_ShowAward,
        kState_ShuffleInEnter,
        kState_ShuffleIn,
        kState_ShuffleOutEnter,
        kState_ShuffleOut,
        kState_CollectEnter,
        kState_Collect,
    };

    int Settle() final;
    void BeginPlay() final { BuildBoard(); }
    void Play(float dt) final;
    void OnTouch() final;

    void StartRound();
    void OpenBoard();
    void WatchOpening();
    void ShowValues();
    void Spread();
    bool IsShuffleOver() const;

    const SShrinkingInfo& m_game;
    std::vector<int> m_amounts; // by round; the last is 0
    std::vector<int> m_decoys;
    eState m_nState = kState_StartRoundEnter;
    int m_nRound = 0;
    int m_nSelected = -1;
    bool m_bValuesShown = false;
    std::vector<CBonusNode> m_closed;
    std::vector<CBonusNode> m_openings;
    std::vector<CBonusNode> m_valueLabels;
};
