/*
 * Decides what each shell holds in one round. Deal lays out the shells, the empty one and the
 * decoys; Pick then settles the empty shell and the black pearl around the player's choice. Deal
 * must come first, since Pick reads the board size, the decoys and the empty slot it leaves
 * behind.
 */
#include "machines/wistaval/ShellRound.h"

#include "framework/core/JovDebug.h"
#include "machines/bonus/BonusPlans.h"
#include "machines/bonus/shrinking/ShrinkingPlans.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kBlackPearlValue = 150;
constexpr int kDecoyLimitUnderBlackPearl = 125;

} // namespace

void CShellRound::Deal(int boardSize, int amount, int largest) {
    m_nBoardSize = boardSize;
    m_playerHasBlackPearl = amount >= kBlackPearlValue;
    std::iota(m_shellOrder.begin(), m_shellOrder.end(), 0);
    m_nEmptySlot = kEmptyShell;
    if (amount > 0) {
        MoveEmptyShell(DrawBelow(boardSize));
        JovDebugLogInfo("Empty Shell will be seen at %d\n", m_nEmptySlot);
    }

    m_decoys = DrawRoundDecoys(kShells, m_playerHasBlackPearl ? kDecoyLimitUnderBlackPearl : largest);
    // With no decoy above 150 and no pearl for the player, one slot of the board gets 150, so
    // there is a value worthy of the black pearl.
    if (!m_playerHasBlackPearl && std::ranges::max(m_decoys) <= kBlackPearlValue)
        m_decoys[DrawBelow(boardSize)] = kBlackPearlValue;
}

// The player never gets the empty shell: it moves on by one slot and wraps round, so on a board of
// 7 a pick of slot 6 sends it to 0. This comes first because FindBestDecoy skips the empty slot.
void CShellRound::Pick(int slot) {
    if (slot == m_nEmptySlot)
        MoveEmptyShell((slot + 1) % m_nBoardSize);
    m_nBlackPearlSlot = m_playerHasBlackPearl ? slot : FindBestDecoy(slot);
}

// Swapping keeps the order a permutation, with kEmptyShell at m_nEmptySlot.
void CShellRound::MoveEmptyShell(int slot) {
    std::swap(m_shellOrder[m_nEmptySlot], m_shellOrder[slot]);
    m_nEmptySlot = slot;
}

// Equal decoys go to the lowest slot, because a later one must be strictly greater.
int CShellRound::FindBestDecoy(int picked) const {
    int best = -1;
    for (int slot = 0; slot < kShells; ++slot) {
        if (slot != picked && slot != m_nEmptySlot && (best < 0 || m_decoys[slot] > m_decoys[best]))
            best = slot;
    }
    return best;
}
