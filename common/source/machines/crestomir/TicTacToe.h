// Crestomir's game of tic-tac-toe. How many X's the player gets and where the emcee's O's go is settled before the
// first move, and the X's share out the whole award. Boxes count from 0, row by row.
#pragma once

#include <bitset>
#include <vector>

struct STicTacToeMove {
    int box = 0;
    int prize = 0;       // of an X
    bool misses = false; // of the emcee's: the box stays empty
};

class CTicTacToe {
public:
    static constexpr int kSide = 3;
    static constexpr int kBoxes = kSide * kSide;

    void SetupBoard(int award, int bonusSymbols);

    bool PlayerCanMove() const { return m_nXsPlaced < std::ssize(m_prizes); }
    bool EmceeCanMove() const { return m_nOsLeft > 0 || m_nMissesLeft > 0; }
    STicTacToeMove MovePlayer();
    STicTacToeMove MoveEmcee();

    // For the wandering highlight: not the same box twice running, while there is a choice.
    int GetRandFreeBox();

private:
    using Boxes = std::bitset<kBoxes>;

    void CreateLine();
    void Add0s(int count);
    int FindXBox() const { return DrawBox(~m_taken & ~m_oPlan); }
    int FindOBox() const { return DrawBox(~m_taken & m_oPlan); }
    int FindBlankBox() const { return DrawBox(~m_taken); }
    int GetBoardCount() const { return static_cast<int>(m_taken.count()); }
    static int DrawBox(Boxes among);

    Boxes m_taken;
    Boxes m_oPlan;
    std::vector<int> m_prizes;
    int m_nXsPlaced = 0;
    int m_nOsLeft = 0;
    int m_nMissesLeft = 0;
    int m_lastRandomBox = 0;
};
