// Playing cards by name, for the tests of both poker evaluators.
#pragma once

#include <array>
#include <bitset>
#include <string>

// Five cards such as "2s Th Ad Kc **", the last of which is the joker.
inline std::array<int, 5> Cards(std::string_view names) {
    constexpr std::string_view kRanks = "23456789TJQKA", kSuits = "shdc";
    std::array<int, 5> hand;
    for (std::size_t i = 0; i < hand.size(); ++i)
        hand[i] = names[3 * i] == '*' ? 52 : int(kSuits.find(names[3 * i + 1]) * 13 + kRanks.find(names[3 * i]));
    return hand;
}

// "H.HH." for the first, third and fourth position.
inline std::string Marks(std::bitset<5> marks) {
    const std::string text = marks.to_string('.', 'H');
    return {text.rbegin(), text.rend()};
}

template <class F>
void ForEveryHand(int deckSize, F visit) {
    for (int a = 0; a < deckSize; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d)
                    for (int e = 0; e < d; ++e)
                        visit(std::array{c, a, e, b, d});
}
