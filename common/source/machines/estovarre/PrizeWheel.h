// Estovarre's wheel: which segment holds a prize, and how the wheel runs until that segment is under the pointer.
#pragma once

#include <array>

constexpr int kWheelSegments = 20;

// There is a wheel for each count of bonus symbols.
constexpr int kFewestWheelSymbols = 3;
constexpr int kMostWheelSymbols = 5;

struct SWheelPrize {
    int award = 0;
    int target = 0; // segments count from 1; 21 is the first one, a lap later
};

// An award that is not on the wheel becomes its smallest prize.
SWheelPrize FindWheelPrize(int award, int bonusSymbols);

// The amounts to paint on the wheel at rest, clockwise from the top.
std::array<int, kWheelSegments> WheelFace(int bonusSymbols);

class CPrizeWheel {
public:
    enum eTick {
        kTick_WindingUp,
        kTick_Started,
        kTick_Turned,
        kTick_Slowed,   // it turned, and has come near its target
        kTick_Crawling, // it turned, and is almost there
        kTick_Stopped,
    };

    explicit CPrizeWheel(int target = 0) : m_target(target) {}

    eTick Tick();

    // Both in degrees, clockwise.
    float Rotation() const;
    float PointerRotation() const;

private:
    eTick WindUp();
    eTick SlowDown();
    void Advance();

    int m_target;
    int m_segment = 1;
    int m_subStep = 0;
    int m_startPhase = 0;
    int m_lap = 0;
    int m_speed = 0;
    int m_slowTicks = 0;
    int m_crawlTicks = 0;
};
