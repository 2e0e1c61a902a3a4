/*
 * Plays tic-tac-toe to a result settled beforehand. SetupBoard draws the number of X's, reserves
 * boxes for the O's and deals the award into prizes; the moves then alternate, player first, until
 * both sides run out. X's keep off the reserved boxes, while a miss may fall on any free box and
 * takes none.
 */
#include "machines/crestomir/TicTacToe.h"

#include "machines/bonus/BonusPlans.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kLines[][CTicTacToe::kSide] = {
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6},
};

constexpr int kPrizeStep = 5;
constexpr int kHighestHitRoll = 48; // of 0 to 99

int DrawXCount(int bonusSymbols) {
    if (bonusSymbols <= 3)
        return 3;
    return (bonusSymbols == 4 ? 4 : 6) + DrawBelow(4);
}

} // namespace

void CTicTacToe::SetupBoard(int award, int bonusSymbols) {
    *this = {};
    const int xCount = DrawXCount(bonusSymbols);
    m_nOsLeft = std::min(kBoxes - xCount, kSide);

    // With room for a line the emcee has the last move, and completes it. Without, the player has.
    const bool emceeWins = m_nOsLeft == kSide;
    // The emcee gets as many moves as the player if he wins, and one fewer if not. Seven X's leave
    // room for two O's, so he has six moves, four of them misses.
    m_nMissesLeft = (emceeWins ? xCount : xCount - 1) - m_nOsLeft;
    if (emceeWins)
        CreateLine();
    else
        Add0s(m_nOsLeft);
    m_prizes = DealPieces(award, xCount, kPrizeStep);
}

void CTicTacToe::CreateLine() {
    for (int box : kLines[DrawBelow(std::size(kLines))])
        m_oPlan.set(box);
}

void CTicTacToe::Add0s(int count) {
    for (int added = 0; added < count; ++added)
        m_oPlan.set(DrawBox(~m_oPlan));
}

STicTacToeMove CTicTacToe::MovePlayer() {
    const int box = FindXBox();
    m_taken.set(box);
    return {.box = box, .prize = m_prizes[m_nXsPlaced++]};
}

STicTacToeMove CTicTacToe::MoveEmcee() {
    // The last O is held back until the misses are used up, so a winning line is completed on his
    // final move. Before that, rolls of 49 to 99 miss.
    if (m_nMissesLeft > 0 && (m_nOsLeft < 2 || DrawBelow(100) > kHighestHitRoll)) {
        --m_nMissesLeft;
        return {.box = FindBlankBox(), .misses = true};
    }
    --m_nOsLeft;
    const int box = FindOBox();
    m_taken.set(box);
    return {.box = box};
}

int CTicTacToe::GetRandFreeBox() {
    Boxes free = ~m_taken;
    if (GetBoardCount() == kBoxes - 1)
        return m_lastRandomBox = std::countr_zero(free.to_ulong());
    if (GetBoardCount() > 0)
        free.reset(m_lastRandomBox);
    return m_lastRandomBox = DrawBox(free);
}

// Draws until it hits a box of the set, so the set must not be empty or the loop would not end.
int CTicTacToe::DrawBox(Boxes among) {
    int box = 0;
    do
        box = DrawBelow(kBoxes);
    while (!among[box]);
    return box;
}
