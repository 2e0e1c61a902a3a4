/*
 * Checks the poker model: ranking hands with and without wild cards, marking the cards that count,
 * building the shoe, drawing and looking up payouts. CModel opens up the protected state and sets
 * the rules of a game in its constructor. Rank puts a hand straight into the model, while the draw
 * test goes through Deal, SetHold and Draw in that order.
 */
#include "framework/slots/JovPokerMathModel.h"

#include "tests/support/Cards.h"

#include <gmock/gmock.h>

namespace {

constexpr int kDeuces = 0;

// Pays for the two lowest hands above a pair.
struct CModel final : CJovPokerMathModel {
    explicit CModel(int jokers = 0, int wild = kNone, int decks = 1) {
        m_numJokers = jokers;
        m_wild = wild;
        m_numDecks = decks;
        m_payouts = kPayouts;
        // Comes after the fields above because the shoe is built from them.
        InitDeck();
    }

    // Two pair gives 0 and three of a kind 1. A pair gives -1 and a straight 2, both outside the
    // table, and GetPayout must answer null for them.
    int GetPayoutIndex(int hand) override { return hand - kJovPoker_TwoPair; }

    int Rank(const std::array<int, 5>& hand) {
        m_hand = hand;
        return Evaluate();
    }

    // The index is the hand code, from the lowest hand up to five of a kind.
    std::array<int, 11> CountAllHands() {
        std::array<int, 11> counts{};
        ForEveryHand(m_deckSize, [&](const auto& hand) { ++counts[Rank(hand)]; });
        return counts;
    }

    static constexpr SJovPokerPayout kPayouts[2] = {};
    using CJovPokerMathModel::m_deckSize, CJovPokerMathModel::m_hand, CJovPokerMathModel::m_marks,
        CJovPokerMathModel::m_shoe;
};

} // namespace

TEST(JovPokerMathModel, AllHandsWithAJokerFallIntoTheKnownCounts) {
    // The counts add up to 2,869,685, the number of ways to take 5 of 53 cards. Five of a kind
    // needs all four cards of a rank and the joker, hence 13.
    EXPECT_THAT(CModel(1).CountAllHands(),
                testing::ElementsAre(1302540, 1268088, 123552, 137280, 20532, 7804, 6552, 3120, 180, 24, 13));
}

TEST(JovPokerMathModel, MarksTheCardsThatMakeTheHand) {
    const struct {
        CModel model;
        const char* hand;
        eJovPokerHand code;
        const char* marks;
    } cases[] = {
        {CModel(), "Ks Kh 5d Qs Qc", kJovPoker_TwoPair, "HH.HH"},
        {CModel(), "As 2s 3s 4s 5s", kJovPoker_StraightFlush, "HHHHH"},
        {CModel(1), "As 2h ** 4s 5d", kJovPoker_Straight, "HHHHH"},
        {CModel(1), "3s Kh ** 8s 5d", kJovPoker_Pair, ".HH.."},
        {CModel(1), "As Ah Ad Ac **", kJovPoker_FiveOfAKind, "HHHHH"},
        {CModel(0, kDeuces), "2s 9h 2d Kc 4s", kJovPoker_ThreeOfAKind, "H.HH."},
        {CModel(0, kDeuces), "2s 9h 2d Kh 4h", kJovPoker_Flush, "HHHHH"},
        {CModel(0, kDeuces), "2s 9h 2d 9c 4s", kJovPoker_FourOfAKind, "HHHH."},
    };
    // Taken by value because Rank changes the model and the cases are const.
    for (auto [model, hand, code, marks] : cases) {
        EXPECT_EQ(model.Rank(Cards(hand)), code) << hand;
        EXPECT_EQ(Marks(model.m_marks), marks) << hand;
    }
}

TEST(JovPokerMathModel, TheShoeHasJokersOnlyWhenTheyAreWild) {
    // Two decks of 52 cards and 2 jokers make 108. With deuces wild the jokers stay out, and nine
    // decks, 468 cards, are cut to the limit.
    EXPECT_EQ(CModel(2, CModel::kNone, 2).m_deckSize, 108);
    EXPECT_EQ(CModel(2, kDeuces).m_deckSize, 52);
    EXPECT_EQ(CModel(0, CModel::kNone, 9).m_deckSize, CModel::kMaxShoeSize);
}

TEST(JovPokerMathModel, TheDrawReplacesWhatIsNotHeld) {
    CModel model;
    model.Deal();
    // Positions -1 and 5 lie outside the hand and must be ignored; 1 and 3 are held.
    for (int position : {-1, 1, 3, 5})
        model.SetHold(position, true);
    model.Draw();
    const auto& shoe = model.m_shoe;
    // The deal used shoe[0] to shoe[4], so the free positions 0, 2 and 4 take the next three cards
    // in order.
    EXPECT_THAT(model.m_hand, testing::ElementsAre(shoe[5], shoe[1], shoe[6], shoe[3], shoe[7]));
}

TEST(JovPokerMathModel, AHandOutsideThePayoutTableHasNoRecord) {
    CModel model;
    EXPECT_EQ(model.GetPayout(kJovPoker_Pair), nullptr);
    EXPECT_EQ(model.GetPayout(kJovPoker_ThreeOfAKind), &CModel::kPayouts[1]);
    EXPECT_EQ(model.GetPayout(kJovPoker_Straight), nullptr);
}
