// The rules of the daily wheel: its wedges, when it may be spun, and how it runs down onto the prize.
#pragma once

#include "lobby/DailyRules.h"
#include "shell/WheelMotion.h"

#include <array>

inline constexpr int kWheelMultiplier = 3;

enum class eSpin { Free, Paid };

struct SWedge {
    int position;  // clockwise from the top
    int freeValue; // times the multiplier, in coins
    int paidValue; // likewise, in tens of coins; on show while no free spin is ready

    constexpr int Coins(eSpin spin) const {
        return (spin == eSpin::Free ? freeValue : paidValue * 10) * kWheelMultiplier;
    }
};

inline constexpr std::array<SWedge, kWheelSegments> kWedges = {{
    {5, 300, 400},   {15, 300, 400},   {9, 400, 400},    {19, 400, 400},   {1, 500, 500},
    {3, 500, 500},   {11, 500, 500},   {13, 500, 500},   {7, 600, 600},    {17, 600, 600},
    {18, 800, 800},  {16, 1000, 1000}, {14, 1200, 1200}, {12, 1400, 1400}, {10, 2000, 1600},
    {8, 3000, 1800}, {6, 4000, 3000},  {4, 5000, 5000},  {2, 6000, 6000},  {0, 8000, 8000},
}};

// A clock that is behind the last spin's time makes a spin ready.
bool FreeSpinReady();

// Every wedge is as likely as any other, but those of one value all answer the first of them.
const SWedge& DrawWedge(eSpin spin);

// One spin, from the wheel at rest with position 0 under the pointer.
class CWheelSpin {
public:
    explicit CWheelSpin(int position = 0) : m_motion(kWheelSegments + 1 - position) {}

    // Makes one tick at most, however long the frame.
    eWheelTick Advance(float dt);

    // Degrees, clockwise.
    float WheelRotation() const { return m_motion.Rotation(); }
    float PointerRotation() const;

private:
    CWheelMotion m_motion;
    float m_timer = 0;
};
