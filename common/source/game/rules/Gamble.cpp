/*
 * Settles guesses against cards drawn beforehand, multiplying the total by 0, 2 or 4. The caller
 * must stop after the fourth card.
 */
#include "game/rules/Gamble.h"

#include "framework/core/JovRandom.h"

namespace {

// What the total is multiplied by: 0 for a wrong guess.
int PayFactor(eDoubleUpPick pick, eSuit card) {
    const bool red = card == kSuit_Hearts || card == kSuit_Diamonds;
    switch (pick) {
    case kDoubleUpPick_Red: return red ? 2 : 0;
    case kDoubleUpPick_Black: return red ? 0 : 2;
    // Picks and suits run in the same order: heart is 8197 - 8196 = 1 and hearts 2 - 1 = 1, a
    // match.
    default: return pick - kDoubleUpPick_Spade == card - kSuit_Spades ? 4 : 0;
    }
}

} // namespace

CGamble::Cards CGamble::DrawCards() {
    Cards cards;
    for (eSuit& card : cards)
        card = static_cast<eSuit>(JovRandomInt(4) + kSuit_Spades);
    return cards;
}

bool CGamble::Guess(eDoubleUpPick pick) {
    const int factor = PayFactor(pick, m_cards[m_cardsPlayed++]);
    m_total *= factor;
    return factor != 0;
}
