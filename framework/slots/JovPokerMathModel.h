// Five-card draw poker: a shoe of one or more decks with jokers or a wild rank, the deal, the holds, the draw, and
// what a hand is worth. A game derives from it to say what each hand pays.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

enum eJovPokerHand : int {
    kJovPoker_Nothing = 0,
    kJovPoker_Pair = 1,
    kJovPoker_TwoPair = 2,
    kJovPoker_ThreeOfAKind = 3,
    kJovPoker_Straight = 4,
    kJovPoker_Flush = 5,
    kJovPoker_FullHouse = 6,
    kJovPoker_FourOfAKind = 7,
    kJovPoker_StraightFlush = 8,
    kJovPoker_RoyalFlush = 9,
    kJovPoker_FiveOfAKind = 10,
};

// What these mean is up to the game.
struct SJovPokerPayout {
    std::array<std::int32_t, 4> values;
};

class CJovPokerMathModel {
public:
    // A card is suit x 13 + rank, with the ace highest; jokers follow from 52.
    static constexpr int kNumSuits = 4;
    static constexpr int kNumRanks = 13;
    static constexpr int kFirstJoker = kNumSuits * kNumRanks;
    static constexpr int kHandSize = 5;
    static constexpr int kMaxShoeSize = 224;
    static constexpr int kNone = -1;

    virtual ~CJovPokerMathModel() = default;

    // Fills the shoe, in order, as far as it has room.
    virtual void InitDeck();
    virtual int GetPayoutIndex(int hand) = 0;
    // An eJovPokerHand. Afterwards the marks are on the cards that make the hand, and on all wild cards.
    virtual int Evaluate();

    void Shuffle();
    void Deal();
    void SetHold(int position, bool held);
    void Draw();

    // Whether the card is wild, as a joker or by its rank.
    bool IsJoker(int card) const;
    // A joker has suit 4 and rank 13.
    static int GetSuit(int card) { return card < kFirstJoker ? card / kNumRanks : kNumSuits; }
    static int GetRank(int card) { return card < kFirstJoker ? card % kNumRanks : kNumRanks; }

    // Null when the hand has no record.
    const SJovPokerPayout* GetPayout(int hand);

protected:
    // A pattern that the hand shows, by its suit (a flush), its top rank (a straight) or its rank.
    struct SPattern {
        bool found = false;
        int of = kNone;
        bool usesWild = false;
    };

    struct SEvaluation {
        std::array<int, kNumSuits> suitCounts{}; // without the wild cards
        std::array<int, kNumRanks> rankCounts{};
        int wildCount = 0;
        SPattern flush = {.of = kNumSuits};
        SPattern straight, four, three, pair;
    };

    int m_numDecks = 1;
    int m_numJokers = 0; // in each deck
    int m_wild = kNone;  // a rank, or kFirstJoker for the jokers
    int m_deckSize = kFirstJoker;
    int m_nextCard = 0;
    std::span<const SJovPokerPayout> m_payouts;
    std::array<int, kMaxShoeSize> m_shoe{};
    std::array<int, kHandSize> m_hand{};
    std::bitset<kHandSize> m_marks; // the holds, between the deal and the draw
    SEvaluation m_evaluation;

private:
    enum eSearch { kFromLowest, kFromHighest };

    void CountCards();
    SPattern FindFlush() const;
    SPattern FindStraight() const;
    // Marks the cards of the first rank that the wild cards bring to exactly that size.
    SPattern MarkKind(int size, int wilds, eSearch search, int otherThan = kNone);
    int EvaluateKinds();
};
