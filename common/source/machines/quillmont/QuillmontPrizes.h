// What the four portraits of Quillmont's bonus would pay.
#pragma once

#include <vector>

constexpr int kPortraits = 4;

// From the largest prize down. The winner's is the award, and the others are scaled from it.
std::vector<int> ScalePortraitPrizes(int award, int winner);
