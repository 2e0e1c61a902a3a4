/*
 * Checks the poker rules partly by going through every hand of a deck and partly by single
 * examples. The full counts run each hand through the evaluation and the machine's pay table, so a
 * fault in either shifts a total. The examples settle which cards the hints hold, when bonus cards
 * count, how the deck deals and draws, and how often each bonus total comes up.
 */
#include "poker/PokerHand.h"

#include "poker/PokerDeck.h"
#include "poker/PokerQuarrendelPoker.h"
#include "poker/PokerTamberlyn.h"
#include "tests/support/Cards.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

// Slot 0 takes the hands that pay nothing, hence one slot more than there are payouts.
std::vector<int> CountHandsByRow(const SPokerInfo& machine) {
    std::vector<int> counts(machine.payouts.size() + 1);
    ForEveryHand(machine.DeckSize(),
                 [&](const PokerHand& hand) { ++counts[machine.PayRow(EvaluateHand(hand, machine.gameType).kind)]; });
    return counts;
}

} // namespace

// The counts add up to 2598960, the number of five-card hands from 52 cards. Pairs below jacks are
// in the first count with the other losing hands.
TEST(PokerHand, AllHandsOf52CardsFallIntoTheKnownCounts) {
    EXPECT_THAT(CountHandsByRow(g_sQP_Poker),
                testing::ElementsAre(2062860, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
}

// The joker raises the number of hands to 2869685, which is again the sum of the counts.
TEST(PokerHand, AllHandsOf53CardsFallIntoTheKnownCounts) {
    EXPECT_THAT(CountHandsByRow(g_sTB_Poker),
                testing::ElementsAre(2570628, 123552, 137280, 20532, 7804, 6552, 3120, 180, 20, 13, 4));
}

// H marks a card to hold, a dot one to throw away, and ** is the joker. The game matters: with Js
// Jh 4h 7h 9h the plain game keeps its paying pair of jacks, while the joker game goes for the
// flush.
TEST(PokerHand, HintsKeepWhatPaysOrElseTheBestStart) {
    constexpr auto kWild = kPokerGame_JokerWild, kPlain = kPokerGame_JacksOrBetter;
    const struct {
        ePokerGameType game;
        const char* hand;
        const char* holds;
    } cases[] = {
        {kWild, "7s 7h 2c 7d 7c", "HH.HH"},  {kWild, "7s ** 2c 7d 7c", "HH.HH"},  {kWild, "Ks ** 2c Kd 5c", "HH.H."},
        {kWild, "Ah Kh Qh Jh Ts", "HHHHH"},  {kWild, "Ah Kh Qh 2c Jh", "HHH.H"},  {kPlain, "9s 3h 9c Kd 3s", "HHH.H"},
        {kWild, "Js Jh 4h 7h 9h", ".HHHH"},  {kPlain, "Js Jh 4h 7h 9h", "HH..."}, {kPlain, "Ts Th 2d 3c 5s", "HH..."},
        {kWild, "2h 8s 9d Tc **", ".HHHH"},  {kWild, "2h 7s 9d Kc **", ".H..H"},  {kWild, "2h 7s 9h Kh **", "H.HHH"},
        {kPlain, "2s 3h 4d 6c 9s", "HHHH."}, {kPlain, "3s 3h 4h 7h 9c", ".HHH."}, {kPlain, "3s 3h 4d 7h 9c", "HH..."},
        {kPlain, "5s 6s 7s 8s 5h", "HHHH."}, {kPlain, "5s 6h 7d 8c 5h", ".HHHH"}, {kPlain, "As 2h 9d 3c 4s", "HH.HH"},
        {kPlain, "3s 5h 7d 8c 9s", ".HHHH"}, {kPlain, "2s 5h 8d Jc Ks", "....."},
    };
    for (const auto& [game, hand, holds] : cases)
        EXPECT_EQ(Marks(EvaluateHand(Cards(hand), game).hint), holds) << hand;
}

TEST(PokerHand, TheBonusNeedsThreeSevensOrJokers) {
    EXPECT_EQ(CountBonusCards(Cards("7s 7h 2c 7d Kc"), kPokerGame_JokerWild), 3);
    EXPECT_EQ(CountBonusCards(Cards("7s 7h ** 7d Kc"), kPokerGame_JokerWild), 4);
    // One seven and a joker make two, which is below three and therefore reported as 0.
    EXPECT_EQ(CountBonusCards(Cards("7s Kh ** Kd 2c"), kPokerGame_JokerWild), 0);
}

// An unshuffled deck deals 0 to 4, so replacements start at 5. The set bits are held cards:
// positions 1 and 3 keep theirs, and the others take 5, 6 and 7 from left to right.
TEST(PokerDeck, TheDrawGivesOutTheNextCardsInOrder) {
    EXPECT_EQ(CPokerDeck().Draw(0b01010), (PokerHand{5, 1, 6, 3, 7}));
    EXPECT_EQ(CPokerDeck().Draw(0b00000), (PokerHand{5, 6, 7, 8, 9}));
}

TEST(PokerDeck, DealsEveryCardThatItHasAndNoOther) {
    for (int jokers : {0, 1}) {
        CPokerDeck deck(jokers);
        std::set<int> seen;
        for (int play = 0; play < 300; ++play) {
            deck.Shuffle();
            for (int card : deck.Deal())
                seen.insert(card);
        }
        EXPECT_EQ(std::ssize(seen), kNumPlainCards + jokers);
        // With the right number of different cards, a highest number of one less than that rules
        // out gaps as well as strays.
        EXPECT_EQ(*seen.rbegin(), kNumPlainCards + jokers - 1);
    }
}

// The weights add up to 415, so 415000 draws should give each total a thousand times its weight.
// The margin of 900 is a little over three standard deviations for the commonest total.
TEST(TamberlynBonus, TotalsComeByTheirWeights) {
    std::map<int, int> drawn;
    for (int draw = 0; draw < 415000; ++draw)
        ++drawn[CPokerTamberlynBonus::DrawTotal()];
    const std::map<int, int> weights = {{500, 100}, {600, 85}, {700, 70}, {800, 60}, {900, 50}, {1000, 30}, {2000, 20}};
    // Has to come before the loop, where looking up a missing total would add it to the map.
    EXPECT_EQ(drawn.size(), weights.size());
    for (const auto& [total, weight] : weights)
        EXPECT_NEAR(drawn[total], weight * 1000, 900) << total;
}
