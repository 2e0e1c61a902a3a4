/*
 * Holds the pay table and the description from which the shared poker screens build this machine.
 */
#include "poker/PokerQuarrendelPoker.h"

namespace {

// The order runs from the lowest pay up, because PayRow takes a row's number from its place here.
constexpr SPokerPayout kPayouts[] = {
    {eHandKind::kJacksOrBetter, "JACKS OR BETTER", 1},
    {eHandKind::kTwoPair, "TWO PAIR", 2},
    {eHandKind::kThreeOfAKind, "3 OF A KIND", 3},
    {eHandKind::kStraight, "STRAIGHT", 4},
    {eHandKind::kFlush, "FLUSH", 6},
    {eHandKind::kFullHouse, "FULL HOUSE", 9},
    {eHandKind::kFourOfAKind, "4 OF A KIND", 25},
    {eHandKind::kStraightFlush, "STRAIGHT FLUSH", 50},
    {eHandKind::kRoyalFlush, "ROYAL FLUSH", 250},
};

} // namespace

// The header's extern declaration lets other files link to this; a constexpr object is otherwise
// local to its own file.
constexpr SPokerInfo g_sQP_Poker = {
    .code = "qp",
    .gameScene = kScene_QuarrendelPokerGame,
    .gameType = kPokerGame_JacksOrBetter,
    .payouts = kPayouts,
};
