// Oltramesh's disc: the colours that its three rings will land on, and how they turn to get there.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

constexpr int kDiscRings = 3;   // back, inner, outer
constexpr int kDiscColours = 4; // blue, green, yellow, red: clockwise from the top right
constexpr int kMarksToWin = 4;
constexpr int kDiscSpins = 5;

struct SDiscPlan {
    std::vector<int> landings; // three of every colour, then the winner
    std::vector<int> values;   // by colour

    // A colour for each ring; on the last spin only for the back ring.
    std::span<const int> LandingsOf(int spin) const;
};

SDiscPlan PlanDisc(int award);

class CStoneDisc {
public:
    struct STick {
        bool turned = false;
        std::array<std::optional<int>, kDiscRings> landed; // the colour that each ring has just come to rest on
    };

    // A ring without a colour goes back to the top.
    void Spin(std::span<const int> colours);
    STick Tick();

    // In degrees, clockwise.
    int Rotation(int ring) const;

private:
    struct SRing {
        int angle = 0; // in its own direction
        int target = 0;
        std::optional<int> colour; // until it has landed
    };

    std::array<SRing, kDiscRings> m_rings;
};
