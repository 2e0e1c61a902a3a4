// The rules of the bet that all games share.
#pragma once

#include <cstdint>

inline constexpr int kMinLines = 5;

struct SBet {
    int denomIndex = 0;
    int lines = 0;

    std::uint64_t Total() const;
    friend bool operator==(SBet, SBet) = default;
};

// The line bet gives way before the lines do. The smallest bet is the answer even when the balance is short of it.
SBet LargestAffordableBet(SBet limit, std::uint64_t balance);

// Makes it the player's bet.
void SetBet(SBet bet);

// Moves the bet from the balance into its progressive pool and counts the play. The balance must cover it.
void TakeBet();

// Counts a new day among the player's days, when one has begun.
void CountPlayingDay();
