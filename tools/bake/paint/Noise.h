// Chance that comes out the same on every run and every machine.
#pragma once

#include "tools/bake/paint/Geometry.h"

#include <cstdint>
#include <string_view>

namespace bake {

constexpr uint64_t Hash(std::string_view text, uint64_t hash = 0xcbf29ce484222325) {
    for (char c : text)
        hash = (hash ^ uint8_t(c)) * 0x100000001b3;
    return hash;
}

// Compilers work out a call's arguments in different orders: draw one number a statement, or within braces.
class CRandom {
public:
    explicit constexpr CRandom(uint64_t seed) : m_state(seed) {}

    // From 0 up to, but short of, 1.
    constexpr double Next() {
        uint64_t z = m_state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return double((z ^ z >> 31) >> 11) / double(1ull << 53);
    }
    constexpr double Between(double low, double high) { return Lerp(low, high, Next()); }
    constexpr int Below(int count) { return int(Next() * count); }
    constexpr SPoint Within(SRect box) { return {Between(box.x, box.Right()), Between(box.y, box.Bottom())}; }

private:
    uint64_t m_state;
};

// A smooth wander between -1 and 1 that turns about once for each unit of x. More octaves add finer detail.
inline double Noise(uint64_t seed, double x, int octaves = 1) {
    const double cell = std::floor(x);
    const auto knot = [&](double at) { return CRandom(seed * 7919 + uint64_t(int64_t(at)) * 104729).Between(-1, 1); };
    const double coarse = Lerp(knot(cell), knot(cell + 1), Smooth(0, 1, x - cell));
    return octaves > 1 ? Lerp(coarse, Noise(seed + 1, x * 2.1, octaves - 1), 0.36) : coarse;
}

} // namespace bake
