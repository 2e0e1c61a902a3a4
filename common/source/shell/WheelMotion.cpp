/*
 * Turns a wheel tick by tick to a target segment. The position is a segment, counted from 1, and a
 * sub-step within it; the lap sets the speed. After the wind-up come a fast lap, an easing lap and
 * a last lap that slows near the target and stops on it. Tick picks the speed, lets Advance move
 * the wheel, and answers what happened.
 */
#include "shell/WheelMotion.h"

namespace {

constexpr int kSubSteps = 32; // to a segment
constexpr int kWindUpTicks = 3;
constexpr int kFullSpeed = 10;
constexpr int kSlowDistance = 7;
constexpr int kCrawlDistance = 3;

enum eLap { kLap_Start, kLap_Fast, kLap_Easing, kLap_Last };

int EasingSpeed(int segment) {
    return segment >= 15 ? 6 : segment >= 10 ? 8 : kFullSpeed;
}

// Within kSlowDistance segments of the target.
int ClosingSpeed(int distance) {
    // Distances 7 and 6 give speed 5, distances 5 and 4 give 4, and from 3 down the speed is the
    // distance itself.
    return distance <= kCrawlDistance ? distance : distance <= 5 ? 4 : 5;
}

} // namespace

eWheelTick CWheelMotion::Tick() {
    if (m_lap == kLap_Start)
        return WindUp();
    if (m_lap > kLap_Last || (m_lap == kLap_Last && m_segment == m_target))
        return eWheelTick::Stopped;

    eWheelTick tick = eWheelTick::Turned;
    if (m_lap == kLap_Last)
        tick = SlowDown();
    else
        m_speed = m_lap == kLap_Fast ? kFullSpeed : EasingSpeed(m_segment);
    Advance();
    return tick;
}

eWheelTick CWheelMotion::WindUp() {
    if (++m_startPhase < kWindUpTicks)
        return eWheelTick::None;
    m_lap = kLap_Fast;
    return eWheelTick::Started;
}

// A zone is reported on its second tick. Where both begin together, the crawl is what is heard.
eWheelTick CWheelMotion::SlowDown() {
    // The counts are read before this tick adds to them. With target 4 the last lap begins at
    // distance 3, both counts reach 1 together, and Slowing is never reported.
    const eWheelTick tick = m_crawlTicks == 1  ? eWheelTick::Crawling
                            : m_slowTicks == 1 ? eWheelTick::Slowing
                                               : eWheelTick::Turned;
    const int distance = m_target - m_segment;
    if (distance <= kSlowDistance) {
        m_speed = ClosingSpeed(distance);
        ++m_slowTicks;
    }
    if (distance <= kCrawlDistance)
        ++m_crawlTicks;
    return tick;
}

void CWheelMotion::Advance() {
    m_subStep += m_speed;
    // The speed is at most 10, so one carry is enough: 30 + 10 = 40 becomes sub-step 8 of the next
    // segment. Exactly 32 stays in its segment until the next tick.
    if (m_subStep <= kSubSteps)
        return;
    m_subStep -= kSubSteps;
    if (++m_segment > kWheelSegments) {
        m_segment = 1;
        ++m_lap;
    }
}

float CWheelMotion::Rotation() const {
    return (m_segment - 1) * kSegmentDegrees + m_subStep * kSegmentDegrees / kSubSteps;
}
