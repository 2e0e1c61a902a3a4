// The game's random numbers. All of them stem from the C library's sequence, so one seed fixes all that follows.
// Main loop only.
#pragma once

#include <cstdint>

// Seeds the C library's generator and, from it, the R250/R521 one. Launch passes the time; to replay a game, call
// it again afterwards.
void JovSeedRandom(unsigned seed);

// 0..count-1, for exactly one value of rand(). A count below 1 answers 0 and draws nothing.
int JovRandomInt(int count);
unsigned long JovRandom(unsigned long count);

void JovShuffleArray(int count, int* values);

// The combined R250/R521 generator; its answers fit in 32 bits.
void JovRandInit();
uint64_t JovRand();
