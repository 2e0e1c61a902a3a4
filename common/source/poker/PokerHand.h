// What five cards are worth in video poker, and which of them a hint would keep. Nothing here knows a node.
#pragma once

#include <array>
#include <bitset>

// A card is suit x 13 + rank, or the joker.
enum eCardSuit : int {
    kCardSuit_Spades = 0,
    kCardSuit_Hearts = 1,
    kCardSuit_Diamonds = 2,
    kCardSuit_Clubs = 3,
    kCardSuit_None = 4
};
enum eCardRank : int { kRank_Two = 0, kRank_Seven = 5, kRank_Ten = 8, kRank_Jack = 9, kRank_Ace = 12 };

inline constexpr int kNumSuits = 4;
inline constexpr int kNumRanks = 13;
inline constexpr int kNumPlainCards = kNumSuits * kNumRanks;
inline constexpr int kJoker = kNumPlainCards;
inline constexpr int kHandSize = 5;

using PokerHand = std::array<int, kHandSize>;
using PokerHolds = std::bitset<kHandSize>; // by position, from the left

enum ePokerGameType : int { kPokerGame_JokerWild = 1, kPokerGame_JacksOrBetter = 2 };

enum class eHandKind {
    kNothing,
    kJacksOrBetter,
    kTwoPair,
    kThreeOfAKind,
    kStraight,
    kFlush,
    kFullHouse,
    kFourOfAKind,
    kStraightFlush,
    kWildRoyalFlush,
    kFiveOfAKind,
    kRoyalFlush,
};

struct SHandInfo {
    eHandKind kind = eHandKind::kNothing;
    PokerHolds hint;
};

constexpr eCardSuit GetCardSuit(int card) {
    return card >= 0 && card < kNumPlainCards ? static_cast<eCardSuit>(card / kNumRanks) : kCardSuit_None;
}

constexpr bool IsCardSuit(int card, int suit) {
    return suit != kCardSuit_None && GetCardSuit(card) == suit;
}

constexpr bool IsCardNum(int card, int rank) {
    return card % kNumRanks == rank;
}

constexpr bool IsCardSeven(int card) {
    return IsCardNum(card, kRank_Seven);
}

constexpr bool IsCardJoker(int card, ePokerGameType game) {
    return game == kPokerGame_JokerWild && card == kJoker;
}

SHandInfo EvaluateHand(const PokerHand& hand, ePokerGameType game);

// The sevens and wild cards of a hand that has three or more of them; else 0.
int CountBonusCards(const PokerHand& hand, ePokerGameType game);
