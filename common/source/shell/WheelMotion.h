// How a prize wheel runs: it winds up, turns twice, and slows down until its target is under the pointer.
// The daily wheel and the wheel of a bonus game both move like this.
#pragma once

inline constexpr int kWheelSegments = 20;
inline constexpr float kSegmentDegrees = 360.0f / kWheelSegments;

enum class eWheelTick {
    None, // the wheel has yet to move
    Started,
    Turned,
    Slowing,  // it turned, and has come near its target
    Crawling, // it turned, and is almost there
    Stopped,
};

class CWheelMotion {
public:
    static constexpr float kTickSeconds = 1.0f / 30;
    // Where the pointer stands before a spin, in degrees.
    static constexpr float kCockedPointer = 35;

    // Segments count from 1, in the order in which they pass the pointer; 21 is the first one, a lap later.
    explicit CWheelMotion(int target = 0) : m_target(target) {}

    eWheelTick Tick();

    bool HasTicked() const { return m_startPhase > 0; }
    bool HasTurned() const { return m_speed > 0; }

    // Both in degrees, clockwise. Each segment pushes the pointer aside until it flicks back.
    float Rotation() const;
    float PointerRotation() const { return static_cast<float>(-m_subStep); }

private:
    eWheelTick WindUp();
    eWheelTick SlowDown();
    void Advance();

    int m_target;
    int m_segment = 1; // how far the wheel has turned in this lap
    int m_subStep = 0;
    int m_startPhase = 0;
    int m_lap = 0;
    int m_speed = 0; // sub-steps a tick
    int m_slowTicks = 0;
    int m_crawlTicks = 0;
};
