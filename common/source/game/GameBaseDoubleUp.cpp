// The states of the double-up game. The win at stake is already in the balance; the difference is settled at the end.
#include "game/GameBase.h"

#include "framework/core/JovString.h"
#include "game/overlays/DoubleUp.h"
#include "state/Globals.h"

void CGameBase::DoubleUpButtonCallback(engine::MenuItem*) {
    // The button stays on the dash behind a window, and must not open the table under it.
    if (!m_bButtonsEnabled)
        return;

    PlayCommonSound(kCommonSound_GenericButton);
    if (m_eState == kState_CycleWins) {
        ClearAnimations();
        ClearPaylines();
    }
    m_eState = kState_DoubleUpEnter;
}

void CGameBase::DoubleUpGameButtonCallback(engine::MenuItem* sender) {
    // A press outside the waiting state, such as while a card is turning, is ignored. This also
    // ensures that m_doubleUp exists.
    if (m_eState != kState_DoubleUpWait)
        return;

    PlayCommonSound(kCommonSound_GenericButton);
    // The tag carries the player's choice: collecting goes straight to the settlement in
    // OnStateDoubleUpDelay, and other tags are passed on as the guess.
    if (sender->tag() == kDoubleUpPick_Collect) {
        m_doubleUp->SkipLingering();
        m_eState = kState_DoubleUpDelay;
    } else {
        m_doubleUp->Guess(static_cast<eDoubleUpPick>(sender->tag()));
        m_eState = kState_DoubleUpShowCardEnter;
    }
}

bool CGameBase::CreateDoubleUp() {
    m_doubleUp = std::make_unique<CDoubleUp>(*this, g_nLastCreditsWon, Bind(&CGameBase::DoubleUpGameButtonCallback));
    UpdateDoubleUpWinTotal();
    return m_doubleUp->IsComplete();
}

void CGameBase::DestroyDoubleUp() {
    m_doubleUp.reset();
}

void CGameBase::UpdateDoubleUpWinTotal() {
    m_doubleUp->ShowTotal();
}

void CGameBase::OnStateDoubleUpEnter() {
    DisableButtons();
    m_hud.Offer(eHudButton::DoubleUp, false);
    ClearPaylines();
    ClearAnimations();
    ClearWinCoins();
    DestroyCoinExplosion();

    if (CreateDoubleUp()) {
        m_eState = kState_DoubleUpWait;
    } else {
        // A table that is only partly built is dropped without settling, which leaves the win in
        // the balance as it was.
        DestroyDoubleUp();
        m_eState = kState_DoubleUpExit;
    }
}

void CGameBase::OnStateDoubleUpShowCardEnter() {
    // The buttons stay off until OnStateDoubleUpWin finds that another card can be played.
    m_doubleUp->EnableButtons(false);
    m_doubleUp->TurnCard();
    m_eState = kState_DoubleUpShowCard;
}

void CGameBase::OnStateDoubleUpShowCard() {
    if (!m_doubleUp->IsCardAtRest())
        return;

    UpdateDoubleUpWinTotal();
    // A total of zero means that the guess was wrong; otherwise it is the new amount at stake.
    if (m_doubleUp->Total() > 0) {
        m_doubleUp->PutCardAside();
        m_eState = kState_DoubleUpWin;
    } else {
        m_doubleUp->ShowLoss();
        m_eState = kState_DoubleUpLose;
    }
}

void CGameBase::OnStateDoubleUpWin() {
    if (!m_doubleUp->IsCardAtRest())
        return;

    // With no cards left the player cannot go on, so the win is settled as if it had been
    // collected.
    if (m_doubleUp->IsOutOfCards()) {
        m_doubleUp->ShowMaxPicks();
        m_eState = kState_DoubleUpDelay;
    } else {
        m_doubleUp->EnableButtons(true);
        m_eState = kState_DoubleUpWait;
    }
}

void CGameBase::OnStateDoubleUpLose() {
    m_eState = kState_DoubleUpDelay;
}

void CGameBase::OnStateDoubleUpDelay() {
    // Called again each frame with that frame's time until it answers true.
    if (!m_doubleUp->Linger(m_fFrameTime))
        return;
    // Settling reads the total from m_doubleUp, so it must come before the table is destroyed.
    SettleDoubleUp();
    DestroyDoubleUp();
    m_eState = kState_DoubleUpExit;
}

void CGameBase::SettleDoubleUp() {
    const std::uint64_t stake = g_nLastCreditsWon;
    const std::uint64_t total = m_doubleUp->Total();
    // The division is reached only with a total above zero, and needs a stake above zero.
    LogEvent("DoubleUp", "Won", total > 0 ? JovFormat("x%d", static_cast<int>(total / stake)).c_str() : "Lost");

    // The balance already holds the stake, so it is taken out before the total goes in. With a
    // balance of 1000 and a stake of 100, a total of 400 gives 1300 and logs x4, while a loss
    // gives 900.
    g_nCreditsAvailable = g_nCreditsAvailable - stake + total;
    g_nLastCreditsWon = total;
    UpdateCreditsAvailable();
    UpdateCreditsWon();
}
