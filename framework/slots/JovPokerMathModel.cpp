/*
 * Deals a poker hand from a shoe and names the best hand that its cards and wild cards make.
 * InitDeck fills the shoe, Deal shuffles and draws, SetHold marks cards to keep, another Draw
 * replaces the rest and Evaluate scores. The marks serve twice: as holds for Draw, and as the
 * cards of the winning hand after Evaluate, which overwrites the holds.
 */
#include "framework/slots/JovPokerMathModel.h"

#include "framework/core/JovRandom.h"

#include <algorithm>

namespace {

constexpr int kAce = 12;
constexpr int kLowestTop = 4; // of a straight from the two; the wheel, A-2-3-4-5, is given the same

} // namespace

void CJovPokerMathModel::InitDeck() {
    // Jokers become the wild cards when no other choice was made. If a rank is wild instead, the
    // deck is built without jokers.
    if (m_numJokers > 0 && m_wild == kNone)
        m_wild = kFirstJoker;
    const int cardsInDeck = kFirstJoker + (m_wild >= kFirstJoker ? std::max(m_numJokers, 0) : 0);
    m_deckSize = std::clamp(m_numDecks * cardsInDeck, 0, kMaxShoeSize);
    // Each deck repeats the same numbers: with two wild jokers they run from 0 to kFirstJoker + 1.
    for (int index = 0; index < m_deckSize; ++index)
        m_shoe[index] = index % cardsInDeck;
    m_nextCard = 0;
}

void CJovPokerMathModel::Shuffle() {
    JovShuffleArray(m_deckSize, m_shoe.data());
    m_nextCard = 0;
}

void CJovPokerMathModel::Deal() {
    Shuffle();
    // Marks left from the last hand would otherwise keep their cards in this one.
    m_marks.reset();
    Draw();
}

void CJovPokerMathModel::SetHold(int position, bool held) {
    if (position >= 0 && position < kHandSize)
        m_marks[position] = held;
}

// Goes on from the next undealt card. Once the shoe runs out, the remaining positions keep their
// old cards.
void CJovPokerMathModel::Draw() {
    for (int position = 0; position < kHandSize && m_nextCard < m_deckSize; ++position)
        if (!m_marks[position])
            m_hand[position] = m_shoe[m_nextCard++];
}

// True for any wild card, which includes ordinary cards when their rank is the wild one.
bool CJovPokerMathModel::IsJoker(int card) const {
    if (m_wild >= kFirstJoker)
        return card >= kFirstJoker && card < m_deckSize;
    return card < kFirstJoker && GetRank(card) == m_wild;
}

const SJovPokerPayout* CJovPokerMathModel::GetPayout(int hand) {
    const int index = GetPayoutIndex(hand);
    return index >= 0 && index < std::ssize(m_payouts) ? &m_payouts[index] : nullptr;
}

int CJovPokerMathModel::Evaluate() {
    CountCards();
    if (MarkKind(kHandSize, m_evaluation.wildCount, kFromLowest, m_wild).found)
        return kJovPoker_FiveOfAKind;

    const SPattern flush = m_evaluation.flush = FindFlush();
    const SPattern straight = m_evaluation.straight = FindStraight();
    if (flush.found || straight.found)
        m_marks.set();
    if (flush.found && straight.found)
        return straight.of == kAce ? kJovPoker_RoyalFlush : kJovPoker_StraightFlush;

    // Wild cards can make three of a kind of a flush or a straight, which is worth more as what it is.
    const int ofAllFive = flush.found ? kJovPoker_Flush : straight.found ? kJovPoker_Straight : kJovPoker_Nothing;
    // The larger constant wins, so the constants must rise with the worth of the hands.
    return std::max(EvaluateKinds(), ofAllFive);
}

void CJovPokerMathModel::CountCards() {
    m_evaluation = {};
    for (int position = 0; position < kHandSize; ++position) {
        const int card = m_hand[position];
        // Drops the player's holds and marks the wild cards, to which MarkKind later adds the
        // cards of the rank it finds.
        m_marks[position] = IsJoker(card);
        if (IsJoker(card)) {
            ++m_evaluation.wildCount;
        } else if (card < kFirstJoker) {
            ++m_evaluation.suitCounts[GetSuit(card)];
            ++m_evaluation.rankCounts[GetRank(card)];
        }
    }
}

CJovPokerMathModel::SPattern CJovPokerMathModel::FindFlush() const {
    const int wilds = m_evaluation.wildCount;
    for (int suit = 0; suit < kNumSuits; ++suit)
        if (m_evaluation.suitCounts[suit] + wilds >= kHandSize)
            return {true, suit, wilds > 0};
    return {.of = kNumSuits};
}

// Tries each run of five ranks from the ace down and takes the first whose missing ranks the wild
// cards can fill. With 9, 10, Q, K and one wild card, the ace-high run lacks two ranks, but the
// king-high run lacks only the jack. A rank below 0 means the ace, which ends the wheel.
CJovPokerMathModel::SPattern CJovPokerMathModel::FindStraight() const {
    const int wilds = m_evaluation.wildCount;
    for (int top = kAce; top >= kLowestTop - 1; --top) {
        int gaps = 0;
        for (int rank = top; rank > top - kHandSize; --rank)
            gaps += m_evaluation.rankCounts[rank < 0 ? kAce : rank] == 0;
        if (gaps <= wilds)
            return {true, std::max(top, kLowestTop), gaps > 0};
    }
    return {};
}

// The count must equal `size` exactly, so larger kinds have to be tried before smaller ones.
CJovPokerMathModel::SPattern CJovPokerMathModel::MarkKind(int size, int wilds, eSearch search, int otherThan) {
    for (int step = 0; step < kNumRanks; ++step) {
        const int rank = search == kFromLowest ? step : kAce - step;
        if (rank == otherThan || m_evaluation.rankCounts[rank] + wilds != size)
            continue;
        for (int position = 0; position < kHandSize; ++position)
            if (GetRank(m_hand[position]) == rank)
                m_marks.set(position);
        return {true, rank, wilds > 0};
    }
    return {};
}

// The largest kind takes all the wild cards, so a pair beside it must be a natural one.
int CJovPokerMathModel::EvaluateKinds() {
    const int wilds = m_evaluation.wildCount;
    const auto hasPairBeside = [this](const SPattern& kind) { return MarkKind(2, 0, kFromLowest, kind.of).found; };

    if (m_evaluation.four = MarkKind(4, wilds, kFromLowest); m_evaluation.four.found)
        return kJovPoker_FourOfAKind;
    // Searching from the highest turns 2, 2, K, K and a wild card into three kings, with the twos
    // left as the natural pair of a full house.
    if (m_evaluation.three = MarkKind(3, wilds, kFromHighest); m_evaluation.three.found)
        return hasPairBeside(m_evaluation.three) ? kJovPoker_FullHouse : kJovPoker_ThreeOfAKind;
    // Pairs are worth less than a flush or a straight, so they are not looked for beside one.
    if (m_evaluation.flush.found || m_evaluation.straight.found)
        return kJovPoker_Nothing;
    if (m_evaluation.pair = MarkKind(2, wilds, kFromHighest); m_evaluation.pair.found)
        return hasPairBeside(m_evaluation.pair) ? kJovPoker_TwoPair : kJovPoker_Pair;
    return kJovPoker_Nothing;
}
