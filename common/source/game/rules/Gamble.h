// The double-up game: guess a hidden card's colour for twice the win or its suit for four times, up to four cards.
#pragma once

#include <array>
#include <cstdint>

enum eSuit : int { kSuit_Spades = 1, kSuit_Hearts = 2, kSuit_Diamonds = 3, kSuit_Clubs = 4 };

// The values are the buttons' tags.
enum eDoubleUpPick : int {
    kDoubleUpPick_Collect = 8193,
    kDoubleUpPick_Red = 8194,
    kDoubleUpPick_Black = 8195,
    kDoubleUpPick_Spade = 8196,
    kDoubleUpPick_Heart = 8197,
    kDoubleUpPick_Diamond = 8198,
    kDoubleUpPick_Club = 8199,
};

class CGamble {
public:
    static constexpr int kNumCards = 4;
    using Cards = std::array<eSuit, kNumCards>;

    // All the cards are drawn before the first guess.
    static Cards DrawCards();

    CGamble(std::uint64_t stake, const Cards& cards) : m_cards(cards), m_total(stake) {}

    // Plays the next card against the pick, and answers whether the pick was right.
    bool Guess(eDoubleUpPick pick);

    const Cards& GetCards() const { return m_cards; }
    int CardsPlayed() const { return m_cardsPlayed; }
    // What the player would collect now.
    std::uint64_t Total() const { return m_total; }

private:
    Cards m_cards;
    int m_cardsPlayed = 0;
    std::uint64_t m_total;
};
