// A hand of poker, from the shuffle to its pay.
#include "poker/PokerBase.h"

#include "framework/core/JovString.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr float kDealFlipSeconds = 0.3f;

} // namespace

// Prepares a play and leaves the turning of the cards to OnStatePlay. The holds are cleared before
// StartFlips, because a position still held from the last hand would get no timer and stay face
// down.
void CPokerBase::OnStatePlayEnter() {
    DisableButtons();
    HideHightlightBar();
    m_bBonusWon = false;
    BeginPlay();

    ShuffleCards();
    m_cards.TurnFaceDown();
    m_bHeld.reset();
    StartFlips(kDealFlipSeconds);
    m_nPokerState = kPokerState_Dealing;
    m_eState = kState_Play;
}

// Runs one step of the hand per frame. Holding does nothing here, as StopButtonCallback ends it,
// and Done passes control back to the wager game's own states.
void CPokerBase::OnStatePlay() {
    switch (m_nPokerState) {
    case kPokerState_Idle:
    case kPokerState_Holding: break;
    case kPokerState_Dealing: UpdateDeal(); break;
    case kPokerState_Drawing: UpdateDraw(); break;
    case kPokerState_BonusIntroEnter: OnStatePokerBonusIntroEnter(); break;
    case kPokerState_BonusIntroWait: OnStatePokerBonusIntroWait(m_fFrameTime); break;
    case kPokerState_BonusIntroExit: OnStatePokerBonusIntroExit(); break;
    case kPokerState_Done: m_eState = kState_PayEnter; break;
    }
}

// The positions that are not held turn over one after another.
void CPokerBase::StartFlips(float secondsApart) {
    // The turn advances only for cards that will flip, so held ones leave no pause. At 0.25
    // seconds with positions 1 and 3 held, positions 0, 2 and 4 turn at 0.25, 0.5 and 0.75.
    for (int position = 0, turn = 0; position < kHandSize; ++position)
        m_fCardTimer[position] = m_bHeld[position] ? 0 : secondsApart * ++turn;
}

// Answers false from the frame after the last card has turned.
bool CPokerBase::FlipCards(const PokerHand& coming) {
    bool flipping = false;
    for (int position = 0; position < kHandSize; ++position) {
        float& timer = m_fCardTimer[position];
        if (timer == 0)
            continue;
        flipping = true;
        // Stopping at exactly 0 is what shows a card once: this frame sees the timer reach 0, and
        // later frames skip it. A long frame can turn several cards together.
        timer = std::max(timer - m_fFrameTime, 0.0f);
        if (timer == 0) {
            // The hand changes card by card, so until the flips are over it mixes old cards with
            // new.
            m_nHand[position] = coming[position];
            m_cards.ShowCard(position, coming[position]);
            m_sounds[kPokerSound_CardFlip].Play();
        }
    }
    return flipping;
}

void CPokerBase::UpdateDeal() {
    // The deck is read again every frame. That is sound because Deal changes nothing and no
    // shuffle happens before the next play.
    if (FlipCards(m_deck.Deal()))
        return;
    m_nPokerState = kPokerState_Holding;
    // This sets m_bHeld to the hint, or to nothing, so the marks are updated after it.
    ProcessHandInfo();
    UpdateHoldState();
    Hud().Offer(eHudButton::Spin, false);
    Hud().Offer(eHudButton::Stop, true);
}

void CPokerBase::UpdateDraw() {
    // The replacements are worked out anew each frame from m_bHeld, so the holds must not change
    // while cards turn. HandleTouch sees to that by ignoring touches outside the Holding state.
    if (FlipCards(m_deck.Draw(m_bHeld)))
        return;
    ProcessHandInfo();
    g_nGameWin = HandWin(); // owed from now on, though a bonus's intro may yet run for seconds
    m_cards.HideMarks();
    m_nPokerState = BonusWinHeld() ? kPokerState_BonusIntroEnter : kPokerState_Done;
}

void CPokerBase::ProcessHandInfo() {
    const SHandInfo hand = EvaluateHand(m_nHand, m_machine.gameType);
    m_nHandIndex = m_machine.PayRow(hand.kind);
    // This overwrites the player's holds as well, so after a draw it may run only when the last
    // card has turned.
    m_bHeld = g_bEnablePokerHints ? hand.hint : PokerHolds();
}

std::uint64_t CPokerBase::HandWin() const {
    // Rows count from 1, hence the index less 1. A bet of 50 credits on a row that pays 9, with a
    // multiplier of 1, wins 450.
    return m_nHandIndex > 0 ? g_nCreditsBet * g_nWinMultiplier * m_machine.payouts[m_nHandIndex - 1].pay : 0;
}

void CPokerBase::OnStatePayEnter() {
    m_bSkipCountUp = false;
    m_fCountTimer = 0;
    m_bBonusWon = BonusWinHeld() != 0;
    ClearAnimations();
    m_payouts.RestartBlink();

    // UpdateDraw has already set this amount. It is assigned again, not added, so the hand is not
    // counted twice.
    g_nGameWin = HandWin();
    const std::string amount = FormatCredits(g_nGameWin, false, false);
    if (m_bBonusWon) {
        UpdateStatusMessage(JovFormat("YOU WON %s + A BONUS", amount.c_str()).c_str());
        g_nLastCreditsWon = g_nGameWin;
    } else if (m_nHandIndex > 0) {
        UpdateStatusMessage(JovFormat("%s WON $%s", m_machine.payouts[m_nHandIndex - 1].name, amount.c_str()).c_str());
    }
    m_payouts.PutBarOn(m_nHandIndex);
    m_eState = kState_Pay;
}

void CPokerBase::OnStateCountWinEnter() {
    HideHightlightBar();
    m_payouts.RestartBlink();
    BeginCountUp(g_nSummaryFreespinCount != 0);
}

void CPokerBase::OnStateCountWin() {
    UpdateHightlightBar(m_fFrameTime);
    CWagerGame::OnStateCountWin();
}

void CPokerBase::OnStateAddExperience() {
    if (g_nLastCreditsWon > 0)
        UpdateHightlightBar(m_fFrameTime);
    CWagerGame::OnStateAddExperience();
}

// A bonus is won when the last card shows, and is paid even if the player does not stay for it.
void CPokerBase::SettleWinnings() {
    const bool beforeBonus = m_eState == kState_Play || m_eState == kState_PayEnter || m_eState == kState_Pay ||
                             m_eState == kState_BonusEnter;
    // The comparison relies on the order of ePokerState: the intro states and Done come after
    // Drawing. The bonus is added to the hand's win that UpdateDraw stored. A draw of 500 at 10
    // credits per line, with both multipliers at 1, adds 5000.
    if (beforeBonus && m_nPokerState > kPokerState_Drawing && BonusWinHeld())
        g_nGameWin += DrawUnplayedBonus() * g_nCreditsPerLine * g_nRespinMultiplier * g_nWinMultiplier;
    CWagerGame::SettleWinnings();
}
