// Crestomir: a night at the casino, and tic-tac-toe against its emcee.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/BonusScreen.h"
#include "machines/crestomir/TicTacToe.h"

extern const SMachineInfo g_sKR_Machine;
extern const SBonusInfo g_sKR_Bonus;

using CSlotCrestomirGame = CSlotMachineGame<g_sKR_Machine>;
using CSlotCrestomirHelp = CSlotMachineHelp<g_sKR_Machine>;

// m_game decides each move and this class shows it: Play takes m_nState from the player's lever to
// the X, the emcee's lever, his O or miss, and back to idle.
class CSlotCrestomirBonus final : public CBonusScreen {
public:
    CSlotCrestomirBonus() : CBonusScreen(g_sKR_Bonus) {}
    static engine::Scene* scene() { return MakeScene<CSlotCrestomirBonus>(); }

private:
    // An Enter state lasts for one call of Play: it starts its step and passes to its partner,
    // which waits for the step to end. kState_Idle is left by a touch on the lever, not by Play.
    enum eState {
        kState_PlayerPullEnter,
        kState_PlayerPull,
        kState_ShowXEnter,
        kState_ShowX,
        kState_EmceePullEnter,
        kState_EmceePull,
        kState_ShowOEnter,
        kState_ShowO,
        kState_IdleEnter,
        kState_Idle,
        kState_CollectEnter,
        kState_Collect,
    };

    // The values index both kEmceeSheets and m_emcee, so a new animation needs the same place in
    // the sheet list and must come before kEmcee_Count.
    enum eEmcee {
        kEmcee_Idle,
        kEmcee_GoodJob,
        kEmcee_PullHandle,
        kEmcee_Urge,
        kEmcee_BetterLuck,
        kEmcee_Congrats,
        kEmcee_Count,
    };

    int Settle() override;
    void BuildStage() override;
    bool IsIntroOver() override;
    void BeginPlay() override;
    void Play(float dt) override;
    void OnTouch() override;

    void OfferLever(bool offered);
    void PullLever();
    void RestLever();
    void StartMove(CBonusNode& animation);
    void FinishX();
    void UpdateEmceePull();
    void FinishEmceeMove();
    void UpdateHighlight(float dt, bool force);
    void UpdateIdleEmcee(float dt);
    void StartEmceeAnim(eEmcee animation);
    CBonusNode& Emcee() { return m_emcee[m_currentEmcee]; }
    // Reads m_move, so the answer holds from MoveEmcee until the player's next pull overwrites the
    // move.
    CBonusNode& EmceeMove() { return m_move.misses ? m_missAnim : m_oAnim; }

    eState m_nState = kState_IdleEnter;
    CTicTacToe m_game;
    STicTacToeMove m_move;
    eEmcee m_currentEmcee = kEmcee_Idle;
    bool m_emceeHasEntered = false;
    // Tells this turn's pull from the last one, as both work the same m_lever.
    bool m_emceeHasPulled = false;
    int m_nIdleCount = 0;
    float m_idlePause = 0;
    float m_sinceHighlight = 0;
    CBonusNode m_lever;
    CBonusNode m_tapLever;
    CBonusNode m_highlight;
    CBonusNode m_missAnim;
    CBonusNode m_oAnim;
    CBonusNode m_xAnim;
    CBonusNode m_emceeIntro;
    std::array<CBonusNode, kEmcee_Count> m_emcee;
};
