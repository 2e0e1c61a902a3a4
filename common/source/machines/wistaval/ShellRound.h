// What lies in Wistaval's shells in one round. The best value lies on a black pearl, and one shell, never the player's,
// is empty.
#pragma once

#include <array>
#include <vector>

class CShellRound {
public:
    static constexpr int kShells = 12;
    static constexpr int kEmptyShell = kShells - 1;

    // `amount` is 0 in the last round, whose empty shell stays off the board. `largest` is the best of any round.
    void Deal(int boardSize, int amount, int largest);
    void Pick(int slot);

    // For every slot of the full board.
    const std::vector<int>& Decoys() const { return m_decoys; }
    int ShellAt(int slot) const { return m_shellOrder[slot]; }
    int EmptySlot() const { return m_nEmptySlot; }
    // Known after the pick. It may be a slot that has left the board, and then nobody sees it.
    int BlackPearlSlot() const { return m_nBlackPearlSlot; }

private:
    void MoveEmptyShell(int slot);
    int FindBestDecoy(int picked) const;

    int m_nBoardSize = kShells;
    bool m_playerHasBlackPearl = false;
    std::vector<int> m_decoys;
    std::array<int, kShells> m_shellOrder{};
    int m_nEmptySlot = kEmptyShell;
    int m_nBlackPearlSlot = 0;
};
