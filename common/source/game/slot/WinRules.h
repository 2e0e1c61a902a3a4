// What becomes of an evaluated spin: the order in which its wins are shown, their sum, and its free spins.
#pragma once

#include "framework/slots/JovSlotGlobals.h"

#include <cstdint>
#include <span>

// The best pay first and the longer of equal pays first; then the bonus line; then the lines that won nothing.
void SortLineWins(std::span<sLineWinInfo> records);

// Null when no line has won the bonus.
const sLineWinInfo* FindBonusLine(std::span<const sLineWinInfo> records);

// In hundredths, before any multiplier.
std::uint64_t SumWins(std::span<const sLineWinInfo> records, const sScatterWinInfo& scatter);

// How many of the free spins won fit into a run that has `remaining` to play.
int FitFreeSpins(int won, int remaining, int cap);
