// The deck of a video-poker machine. It is never put back in order: each play shuffles what the last one left.
#pragma once

#include "poker/PokerHand.h"

class CPokerDeck {
public:
    explicit CPokerDeck(int jokers = 0);

    void Shuffle();

    PokerHand Deal() const;
    // The hand after the draw: the positions not held take the next cards, from left to right.
    PokerHand Draw(PokerHolds held) const;

private:
    std::array<int, kNumPlainCards + 1> m_nDeck;
    int m_nDeckSize;
};
