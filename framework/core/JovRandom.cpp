#include "framework/core/JovRandom.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

// A shift-register generator: each word in turn is XORed with the one `Tap` places ahead.
template <size_t Length, size_t Tap>
struct SShiftRegister {
    std::array<uint64_t, Length> words{};
    size_t index = 0;

    uint64_t Next() {
        const uint64_t word = words[index] ^= words[(index + Tap) % Length];
        index = (index + 1) % Length;
        return word;
    }
};

SShiftRegister<250, 103> s_r250;
SShiftRegister<521, 168> s_r521;

uint64_t Draw() {
    return static_cast<uint64_t>(std::rand());
}

} // namespace

void JovSeedRandom(unsigned seed) {
    std::srand(seed);
    s_r250 = {};
    s_r521 = {};
    JovRandInit();
}

// rand() stays below 2^31, so a draw is never rejected for lying above the last whole multiple of the count in 2^32.
int JovRandomInt(int count) {
    return count < 1 ? 0 : std::rand() % count;
}

unsigned long JovRandom(unsigned long count) {
    return count < 1 ? 0 : Draw() % count;
}

// One pass would do, but every seeded sequence of play depends on the number of draws.
void JovShuffleArray(int count, int* values) {
    for (int first = 0; first < count - 1; ++first) {
        for (int i = first; i < count; ++i)
            std::swap(values[i], values[i + JovRandomInt(count - i)]);
    }
}

// Words 249 and 30 of both tables are passed over.
void JovRandInit() {
    auto& a = s_r250.words;
    auto& b = s_r521.words;
    for (int k = 520; k >= 250; --k)
        b[k] = Draw();
    for (int k = 248; k >= 31; --k) {
        a[k] = Draw();
        b[k] = Draw();
    }
    for (int k = 29; k >= 0; --k) {
        const uint64_t lowestBit = k == 29 ? 1 : 0;
        a[k] = (Draw() & ~uint64_t{1}) | lowestBit;
        b[k] = (Draw() & ~uint64_t{1}) | lowestBit;
    }
    a[0] = 0;
    b[0] = 0xFFFFFFFE;
    s_r250.index = 0;
    s_r521.index = 0;
}

uint64_t JovRand() {
    return s_r250.Next() ^ s_r521.Next();
}
