/*
 * Keeps the cards as a shuffled array whose first ten entries decide a whole play: five to deal
 * and up to five to replace them. Deal and Draw only read it, so they repeat their answer until
 * the next Shuffle.
 */
#include "poker/PokerDeck.h"

#include "framework/core/JovRandom.h"

#include <algorithm>
#include <numeric>

// The array has room for one joker, hence the clamp. Without a joker, card 52 stays in the last
// slot, beyond the reach of the shuffle.
CPokerDeck::CPokerDeck(int jokers) : m_nDeckSize(kNumPlainCards + std::clamp(jokers, 0, 1)) {
    std::iota(m_nDeck.begin(), m_nDeck.end(), 0);
}

void CPokerDeck::Shuffle() {
    for (int passes = 4 + JovRandomInt(5); passes > 0; --passes)
        JovShuffleArray(m_nDeckSize, m_nDeck.data());
}

PokerHand CPokerDeck::Deal() const {
    PokerHand hand;
    std::copy_n(m_nDeck.begin(), kHandSize, hand.begin());
    return hand;
}

PokerHand CPokerDeck::Draw(PokerHolds held) const {
    PokerHand hand = Deal();
    // With positions 0 and 2 held, positions 1, 3 and 4 take entries 5, 6 and 7.
    for (int position = 0, next = kHandSize; position < kHandSize; ++position)
        if (!held[position])
            hand[position] = m_nDeck[next++];
    return hand;
}
