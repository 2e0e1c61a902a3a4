/*
 * Derives from a machine's description the names of its files and the pay row of a hand. File
 * names begin with the machine's code, so machines can share the same naming scheme.
 */
#include "poker/PokerInfo.h"

#include "framework/core/JovString.h"

#include <algorithm>

// In a table that starts with two pair, two pair is row 1. A kind that the table leaves out gives
// 0.
int SPokerInfo::PayRow(eHandKind hand) const {
    const auto found = std::ranges::find(payouts, hand, &SPokerPayout::hand);
    return found == payouts.end() ? 0 : static_cast<int>(found - payouts.begin()) + 1;
}

std::string SPokerInfo::File(std::string_view name) const {
    return std::string(code).append("_").append(name);
}

std::string SPokerInfo::CardFile(int card) const {
    constexpr const char* kRanks[kNumRanks] = {"2", "3",  "4",    "5",     "6",    "7",  "8",
                                               "9", "10", "jack", "queen", "king", "ace"};
    constexpr const char* kSuits[kNumSuits] = {"spades", "hearts", "diamonds", "clubs"};
    // The joker has to be caught first: its suit is 4, past the end of kSuits. Card 25 is 1 x 13 +
    // 12, the ace of hearts.
    if (card == kJoker)
        return "cards/" + File("card_joker.png");
    return "cards/" + File(JovFormat("card_%s_%s.png", kRanks[card % kNumRanks], kSuits[GetCardSuit(card)]));
}

std::string SPokerInfo::CardBackFile() const {
    return "cards/" + File("card_back.png");
}

PokerSoundFiles SPokerInfo::SoundFiles() const {
    return {File("discard.ogg"), File("hold.ogg"), File("card_flip.ogg")};
}

std::string SPokerInfo::HelpFile(int page) const {
    return File(JovFormat("helpscreen_%d.png", page));
}
