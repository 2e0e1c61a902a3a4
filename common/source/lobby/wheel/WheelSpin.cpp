#include "lobby/wheel/WheelSpin.h"

#include "framework/core/JovRandom.h"
#include "framework/core/JovTime.h"
#include "state/OfferState.h"

#include <algorithm>

namespace {

constexpr float kTickSeconds = 1.0f / 30;
constexpr int kSubSteps = 32; // to a wedge
constexpr int kLastStartPhase = 3;
constexpr float kCockedPointer = 35;

enum eLap { kLap_WindUp = 0, kLap_Fast = 1, kLap_Easing = 2, kLap_Last = 3 };

// In the last lap, by the wedges that are left to go.
struct SBrake {
    int within;
    int speed;
};
constexpr int kSlowingRange = 7;
constexpr int kCrawlingRange = 3;
constexpr SBrake kBrakes[] = {{kSlowingRange, 5}, {5, 4}, {kCrawlingRange, 3}, {2, 2}, {1, 1}};

} // namespace

bool FreeSpinReady() {
    const std::uint64_t now = GetTimeInSeconds();
    if (now < g_dwLastDailySpinTime)
        g_dwLastDailySpinTime = now - kFreeSpinInterval;
    return now - g_dwLastDailySpinTime >= kFreeSpinInterval;
}

const SWedge& DrawWedge(eSpin spin) {
    const int coins = kWedges[JovRandom(kNumWedges)].Coins(spin);
    return *std::ranges::find(kWedges, coins, [spin](const SWedge& wedge) { return wedge.Coins(spin); });
}

CWheelSpin::eEvent CWheelSpin::Advance(float dt) {
    m_timer += dt;
    if (m_timer < kTickSeconds)
        return eEvent::None;
    if (m_lap == kLap_WindUp)
        return WindUp();
    if (m_lap > kLap_Last || (m_lap == kLap_Last && m_wedge == m_target))
        return eEvent::Stopped;

    eEvent event = eEvent::None;
    if (m_lap == kLap_Fast)
        m_speed = 10;
    else if (m_lap == kLap_Easing)
        m_speed = m_wedge < 10 ? 10 : m_wedge < 15 ? 8 : 6;
    else
        event = SlowDown();
    Step();
    return event;
}

// The timer is left running, so these ticks fall on consecutive frames.
CWheelSpin::eEvent CWheelSpin::WindUp() {
    if (++m_startPhase < kLastStartPhase)
        return eEvent::None;
    m_lap = kLap_Fast;
    return eEvent::Started;
}

CWheelSpin::eEvent CWheelSpin::SlowDown() {
    const eEvent event = m_crawlingTicks == 1 ? eEvent::Crawling : m_slowingTicks == 1 ? eEvent::Slowing : eEvent::None;
    const int left = m_target - m_wedge;
    for (const SBrake& brake : kBrakes) {
        if (left <= brake.within)
            m_speed = brake.speed;
    }
    m_slowingTicks += left <= kSlowingRange;
    m_crawlingTicks += left <= kCrawlingRange;
    return event;
}

void CWheelSpin::Step() {
    m_timer = 0;
    m_subStep += m_speed;
    if (m_subStep <= kSubSteps)
        return;
    m_subStep -= kSubSteps;
    if (++m_wedge > kNumWedges) {
        m_wedge = 1;
        ++m_lap;
    }
}

float CWheelSpin::WheelRotation() const {
    return static_cast<float>((m_wedge - 1) * kSubSteps + m_subStep) * (kWedgeDegrees / kSubSteps);
}

// Each wedge pushes the pointer aside until it flicks back.
float CWheelSpin::PointerRotation() const {
    return m_speed == 0 ? kCockedPointer : static_cast<float>(-m_subStep);
}
