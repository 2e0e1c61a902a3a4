// A chosen hand of poker.
#pragma once

#include "framework/core/JovRandom.h"
#include "poker/PokerDeck.h"
#include "poker/PokerInfo.h"

#include <algorithm>

inline bool HasThreeSevens(const PokerHand& hand) {
    return std::ranges::count_if(hand, IsCardSeven) == 3 &&
           EvaluateHand(hand, kPokerGame_JokerWild).kind == eHandKind::kThreeOfAKind;
}

// For a screen's first hand, while its deck is still in order.
inline void SeedThreeSevens(const SPokerInfo& machine) {
    for (unsigned seed = 1;; ++seed) {
        JovSeedRandom(seed);
        CPokerDeck deck(machine.jokers);
        deck.Shuffle();
        if (HasThreeSevens(deck.Deal()))
            return JovSeedRandom(seed);
    }
}
