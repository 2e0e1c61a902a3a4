// The arithmetic of the climb up a pyramid. Amounts are in line bets.
#pragma once

#include <vector>

// What each level pays, in rising order, and then 0 for the level that ends the climb. More bonus symbols can give
// more levels, but never more than there are rows.
std::vector<int> PlanLevels(int award, int bonusSymbols, int rows);

// A multiple of 5 from about half the amount to one and a half times it, and at least 5.
int DrawLevelDecoy(int amount);
