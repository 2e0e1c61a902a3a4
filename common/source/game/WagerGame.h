// What slots, keno and video poker agree on: setting and placing the bet, free and automatic plays, wands, counting a
// win into the balance, experience, and the way into a bonus screen and back. A game adds the play itself, from
// state 12 to state 21.
#pragma once

#include "game/GameBase.h"

struct sScoreCardEntry;

// The few points on which the games differ.
struct SWagerStyle {
    const char* verb = "SPIN";          // "NOT ENOUGH CREDITS TO ..."
    bool groupsDigits = true;           // in "TOTAL WON ..."
    bool coinsAtRandomAngles = true;    // a random draw for each coin that flies to the balance
    bool experienceOnFreePlays = false; // also on the plays of the free-spins wand
    bool savesEveryTenthPlay = true;
};

class CWagerGame : public CGameBase {
public:
    // Takes the level's limits, builds the dash and shows the wand in force. m_nMaxLines must be set.
    bool init() override;

    // Also shows the spin button, unless auto spins run, and takes the stop button away.
    void EnableButtons() override;
    // Also takes the spin button away. Whether the stop button takes its place is each game's own rule.
    void DisableButtons() override;
    void HandleButtonPress() override;

    void DecBetButtonCallback(engine::MenuItem* sender) override;
    void IncBetButtonCallback(engine::MenuItem* sender) override;
    void LinesButtonCallback(engine::MenuItem* sender) override;
    void MaxBetButtonCallback(engine::MenuItem* sender) override;
    void MenuHoldButtonCallback(engine::MenuItem* sender) override;
    // Ends auto spins, and cuts short a win that is being shown or counted.
    void StopButtonCallback(engine::MenuItem* sender) override;
    void WandUseButtonCallback(engine::MenuItem* sender) override;

protected:
    explicit CWagerGame(const SWagerStyle& style = {}) : m_style(style) {}

    void OnStateIdleEnter() override;
    void OnStateIdle() override;
    void OnStateFreePlayIdleEnter() override;
    void OnStateFreePlayIdle() override;
    void OnStatePlaceBetEnter() override;
    // Goes on to the count-up at once, or to a bonus after a moment.
    void OnStatePay() override;
    void OnStateCountWin() override;
    void OnStateCycleWinsEnter() override;
    void OnStateCycleWins() override;
    // Should the bonus screen fail to build, an award is drawn and counted with the play's win at once.
    void OnStateBonusEnter() override;
    void OnStateAddExperienceEnter() override;
    void OnStateAddExperience() override;

    // The lines or the line bet have changed, by a button or a wand.
    virtual void OnBetChanged() {}
    // A bet has been taken and added to the progressive pool.
    virtual void OnBetPlaced() { UpdateBigWinMessage(); }
    // The whole win is in the balance; names the next state.
    virtual void OnWinCounted() { m_eState = kState_AddExperienceEnter; }
    // In line bets: what the bonus pays when its screen cannot be shown.
    virtual std::uint64_t DrawUnplayedBonus() { return 0; }

    // For state 12: clears the won field, uses one of the wand's plays and counts the play on the score card.
    void BeginPlay();
    // For state 21: adds g_nGameWin to the summaries, then starts counting it (22) or finds no win (29).
    void BeginCountUp(bool inFreeRun);
    // For onEnter with g_bFromBonus set: adds the award to g_nGameWin, disables the buttons and goes to state 21.
    void CollectBonusAward();

    // The running machine's row.
    static sScoreCardEntry& ScoreCard();

    bool m_bFreePlay = false;       // the play in progress is one of a free run
    bool m_bLevelUpPending = false; // experience from outside a bet has reached a new level

private:
    void TakeLevelLimits();
    void ShowWandInForce();
    void ShowBet();
    void StartFreePlay();
    void RefuseBet();
    void EndSpentWand();

    SWagerStyle m_style;
    bool m_bKeepMessage = false; // the status line says why the last bet was refused
    bool m_bLastPlayWasFree = false;
};
