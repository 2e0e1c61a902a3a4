/*
 * Rates a hand of five cards and suggests which to keep. The constructor of the sorted hand
 * gathers sets of positions by rank and suit, and a ladder of the ranks present. Evaluate then
 * tests the kinds from the best down, and turns to Suggest when nothing pays. Sets of positions
 * are used throughout, so a result can serve directly as the cards to hold.
 */
#include "poker/PokerHand.h"

#include <algorithm>
#include <bit>

namespace {

constexpr PokerHolds kAllCards = 0b11111;
constexpr int kCardsForBonus = 3;

// The ranks in the order of a straight, one bit each: the ace, the two up to the king, and the ace again.
using Ladder = unsigned;
// The ace has a rung at both ends, so there are 14.
constexpr int kNumRungs = kNumRanks + 1;
constexpr Ladder kFiveRungs = 0b11111;
// Five rungs moved up by 14 - 5 = 9 cover rungs 9 to 13, the ten up to the high ace.
constexpr Ladder kRoyalRungs = kFiveRungs << (kNumRungs - kHandSize);

constexpr int RankOnRung(int rung) {
    return rung == 0 ? kRank_Ace : rung - 1;
}

int Count(PokerHolds cards) {
    return std::popcount(cards.to_ulong());
}

// A hand sorted into groups of positions. A wild card belongs to no rank and no suit.
class CSortedHand {
public:
    CSortedHand(const PokerHand& hand, ePokerGameType game);

    SHandInfo Evaluate(bool highPairPays) const;

private:
    bool HasRung(int rung) const { return m_ladder >> rung & 1; }
    // Wild cards fill missing rungs. A pair sets a single rung, so a hand with one cannot fill
    // five.
    bool Fills(Ladder rungs) const { return std::popcount(m_ladder & rungs) + Count(m_wilds) >= kHandSize; }
    bool IsStraight() const;
    PokerHolds FindRun() const;
    PokerHolds FindGappedRun(int rung, int step) const;
    PokerHolds FindStraightDraw() const;
    PokerHolds Suggest() const;

    PokerHolds m_wilds;
    std::array<PokerHolds, kNumRanks> m_ranks{};
    Ladder m_ladder = 0;
    PokerHolds m_longestSuit;
    PokerHolds m_largestKind;
    int m_kindRank = 0;
    PokerHolds m_matched; // the cards that share their rank with another
};

CSortedHand::CSortedHand(const PokerHand& hand, ePokerGameType game) {
    std::array<PokerHolds, kNumSuits> suits{};
    for (int position = 0; position < kHandSize; ++position) {
        const int card = hand[position];
        if (IsCardJoker(card, game))
            m_wilds.set(position);
        // A joker stops here, and so does any card number outside the 52, even in a game where the
        // joker is not wild.
        if (GetCardSuit(card) == kCardSuit_None)
            continue;
        const int rank = card % kNumRanks;
        const PokerHolds kind = m_ranks[rank].set(position);
        const PokerHolds suit = suits[GetCardSuit(card)].set(position);

        // A rank sits one rung above its number: a two sets bit 1, and an ace sets bits 13 and 0.
        m_ladder |= 2u << rank | (rank == kRank_Ace);
        if (Count(suit) > Count(m_longestSuit))
            m_longestSuit = suit;
        if (Count(kind) > 1)
            m_matched |= kind;
        if (Count(kind) > Count(m_largestKind)) {
            m_largestKind = kind;
            m_kindRank = rank;
        }
    }
}

bool CSortedHand::IsStraight() const {
    // The window slides from ace-to-five up to ten-to-ace, ten places in all.
    for (Ladder rungs = kFiveRungs; rungs <= kRoyalRungs; rungs <<= 1)
        if (Fills(rungs))
            return true;
    return false;
}

// The order of the tests matters, as later ones rely on the earlier ones having failed. The second
// field of each result holds the cards that make the hand.
SHandInfo CSortedHand::Evaluate(bool highPairPays) const {
    const PokerHolds kind = m_largestKind | m_wilds;
    const bool flush = (m_longestSuit | m_wilds).all();
    const bool straight = IsStraight();

    if (flush && Fills(kRoyalRungs))
        return {m_wilds.any() ? eHandKind::kWildRoyalFlush : eHandKind::kRoyalFlush, kAllCards};
    if (kind.all())
        return {eHandKind::kFiveOfAKind, kAllCards};
    if (flush && straight)
        return {eHandKind::kStraightFlush, kAllCards};
    if (Count(kind) == 4)
        return {eHandKind::kFourOfAKind, kind};
    // Four and five of a kind are already gone, so this means three and two, or two pairs and a
    // wild card.
    if ((m_matched | m_wilds).all())
        return {eHandKind::kFullHouse, kAllCards};
    if (flush)
        return {eHandKind::kFlush, kAllCards};
    if (straight)
        return {eHandKind::kStraight, kAllCards};
    if (Count(kind) == 3)
        return {eHandKind::kThreeOfAKind, kind};
    // Four of a kind has been ruled out above, so four matched cards are two pairs.
    if (Count(m_matched) == 4)
        return {eHandKind::kTwoPair, m_matched};
    // A lone card also sets m_kindRank, so the test for a match is needed: a single king must not
    // pass for a pair.
    if (highPairPays && m_matched.any() && m_kindRank >= kRank_Jack)
        return {eHandKind::kJacksOrBetter, m_matched};
    return {eHandKind::kNothing, Suggest() | m_wilds};
}

// The best start that a hand which pays nothing has made.
PokerHolds CSortedHand::Suggest() const {
    if (Count(m_longestSuit | m_wilds) == 4)
        return m_longestSuit;
    if (const PokerHolds draw = FindStraightDraw(); draw.any())
        return draw;
    // A seven is worth keeping beside a wild card because both count towards the bonus. If there
    // is no seven, Evaluate still adds the wild card.
    if (m_wilds.any())
        return m_ranks[kRank_Seven];
    return Count(m_longestSuit) == 3 ? m_longestSuit : m_matched;
}

// Four to a straight, counting a wild card. Of a pair within it, the first card goes.
PokerHolds CSortedHand::FindStraightDraw() const {
    PokerHolds draw = FindRun();
    if (draw.none())
        draw = FindGappedRun(0, +1);
    if (draw.none())
        draw = FindGappedRun(kNumRungs - 1, -1);

    // Five cards can cover four rungs in a row when two share a rank. In 5, 6, 6, 7, 8 one six has
    // to go, so that four cards are held and one is drawn.
    const unsigned long pair = (draw & m_matched).to_ulong();
    return pair ? draw.reset(std::countr_zero(pair)) : draw;
}

PokerHolds CSortedHand::FindRun() const {
    PokerHolds run;
    for (int rung = 0, length = 0; rung < kNumRungs; ++rung) {
        run = HasRung(rung) ? run | m_ranks[RankOnRung(rung)] : PokerHolds();
        length = HasRung(rung) ? length + 1 : 0;
        // Without a wild card this needs four ranks in a row; with one, three are enough.
        if (length + Count(m_wilds) == kHandSize - 1)
            return run;
    }
    return {};
}

// A second gap starts the search anew behind it, so walking up and walking down can find different draws.
PokerHolds CSortedHand::FindGappedRun(int rung, int step) const {
    struct SWindow {
        PokerHolds cards;
        int length = 0;
        bool hasGap = false;
    } window;

    for (; rung >= 0 && rung < kNumRungs; rung += step) {
        // A window never opens on a gap, since an empty one is reset here.
        if (!HasRung(rung) && (window.hasGap || window.length == 0)) {
            window = {};
            continue;
        }
        window.cards |= m_ranks[RankOnRung(rung)];
        window.hasGap |= !HasRung(rung);
        if (++window.length + Count(m_wilds) == kHandSize)
            return window.cards;
    }
    return {};
}

} // namespace

SHandInfo EvaluateHand(const PokerHand& hand, ePokerGameType game) {
    return CSortedHand(hand, game).Evaluate(game == kPokerGame_JacksOrBetter);
}

int CountBonusCards(const PokerHand& hand, ePokerGameType game) {
    // The joker is card 52, whose remainder by 13 is 0, so it is not counted as a seven. Two
    // sevens and a wild joker give 3.
    const auto count =
        std::ranges::count_if(hand, [=](int card) { return IsCardSeven(card) || IsCardJoker(card, game); });
    return count >= kCardsForBonus ? static_cast<int>(count) : 0;
}
