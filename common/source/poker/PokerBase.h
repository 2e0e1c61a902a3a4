// The game screen of video poker. Its play state runs states of its own: the deal, the player's choice of holds, the
// draw and, on a machine that has one, the intro of the bonus. The dash's stop button is DRAW.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "game/WagerGame.h"
#include "poker/CardRow.h"
#include "poker/PayoutBoard.h"
#include "poker/PokerDeck.h"

// The hand is kept here while the bonus screen runs.
inline PokerHand g_nSavePokerHand{};
inline bool g_bRestorePokerHand = false;

enum ePokerState : int {
    kPokerState_Idle = 0,
    kPokerState_Dealing = 1,
    kPokerState_Holding = 2,
    kPokerState_Drawing = 3,
    kPokerState_BonusIntroEnter = 4,
    kPokerState_BonusIntroWait = 5,
    kPokerState_BonusIntroExit = 6,
    kPokerState_Done = 7,
};

class CPokerBase : public CWagerGame {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void LoadState() override;
    void SaveState() override;
    void DisableButtons() override;
    void StopButtonCallback(engine::MenuItem* sender) override;

    ePokerState GetPokerState() const { return m_nPokerState; }
    const PokerHand& GetHand() const { return m_nHand; }
    PokerHolds GetHolds() const { return m_bHeld; }

protected:
    explicit CPokerBase(const SPokerInfo& machine);

    void SetPokerSoundFiles(const PokerSoundFiles& names, bool inAppFolder);

    void OnStateIdleEnter() override;
    void OnStatePlaceBetEnter() override;
    void OnStatePlayEnter() override;
    void OnStatePlay() override;
    void OnStatePayEnter() override;
    void OnStateCountWinEnter() override;
    void OnStateCountWin() override;
    void OnStateCycleWins() override { UpdateHightlightBar(m_fFrameTime); }
    void OnStateAddExperience() override;

    void HandleTouch(STouchPoint point) override;
    void OnBetChanged() override { UpdatePayoutLabels(); }
    void SettleWinnings() override;

    virtual void OnStateExitGameWait() {}
    virtual void OnStatePokerBonusIntroEnter() { m_nPokerState = kPokerState_BonusIntroWait; }
    virtual void OnStatePokerBonusIntroWait(float /*dt*/) { m_nPokerState = kPokerState_BonusIntroExit; }
    virtual void OnStatePokerBonusIntroExit() { m_nPokerState = kPokerState_Done; }

    virtual void InitDeck() { m_deck = CPokerDeck(m_machine.jokers); }
    virtual void UpdateHoldState() { m_cards.MarkHolds(m_bHeld); }
    // Not 0 when the hand starts the bonus.
    virtual int BonusWinHeld() const { return CountBonusCards(m_nHand, m_machine.gameType); }
    // Finds the hand's pay row and, if the player wants hints, the cards to hold.
    virtual void ProcessHandInfo();

    ePokerState m_nPokerState = kPokerState_Idle;

private:
    void ResumeAfterBonus();
    void ShuffleCards() { m_deck.Shuffle(); }
    void StartFlips(float secondsApart);
    bool FlipCards(const PokerHand& coming);
    void UpdateDeal();
    void UpdateDraw();
    std::uint64_t HandWin() const;

    void UpdatePayoutLabels();
    void UpdateHightlightBar(float dt);
    void HideHightlightBar() { m_payouts.HideBar(); }

    const SPokerInfo& m_machine;
    CCardRow m_cards;
    CPayoutBoard m_payouts;
    PokerSoundFiles m_soundFiles;
    std::array<CSoundHandle, kNumPokerSounds> m_sounds;

    CPokerDeck m_deck;
    PokerHand m_nHand{};
    PokerHolds m_bHeld;
    std::array<float, kHandSize> m_fCardTimer{}; // until each position turns over; 0 when it is not going to
    int m_nHandIndex = 0;                        // the pay row, or 0
};
