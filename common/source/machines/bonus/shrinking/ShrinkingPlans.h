// The arithmetic of the games whose board loses an item every round.
#pragma once

#include <vector>

// From three to `most`, the collect round included, and few enough for the others to average more than 25 each. An
// award too small for that gets three.
int DrawRoundCount(int award, int most);

// Multiples of 25, from 25 up to about `limit`.
std::vector<int> DrawRoundDecoys(int count, int limit);
