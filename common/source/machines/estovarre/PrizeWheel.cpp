#include "machines/estovarre/PrizeWheel.h"

#include "framework/core/JovDebug.h"

#include <algorithm>

namespace {

// For three bonus symbols. Four double the awards and five treble them.
constexpr SWheelPrize kPrizes[] = {
    {150, 4},  {200, 3},   {250, 5},   {300, 7},   {350, 9},   {500, 11},
    {750, 13}, {1000, 15}, {1250, 17}, {1500, 19}, {2000, 21},
};

// What stands on the segments that never win.
constexpr SWheelPrize kBlanks[] = {
    {700, 2}, {450, 6}, {900, 8}, {275, 10}, {800, 12}, {225, 14}, {600, 16}, {175, 18}, {400, 20},
};
static_assert(std::size(kPrizes) + std::size(kBlanks) == kWheelSegments);

constexpr int kSubSteps = 32;
constexpr float kSegmentDegrees = 360.0f / kWheelSegments;
constexpr int kWindUpTicks = 3;
constexpr int kFullSpeed = 10;
constexpr int kSlowDistance = 7;
constexpr int kCrawlDistance = 3;
constexpr float kCockedPointer = 35;

enum eLap { kLap_Start, kLap_Fast, kLap_Easing, kLap_Last };

int MultiplierFor(int bonusSymbols) {
    return bonusSymbols - kFewestWheelSymbols + 1;
}

int EasingSpeed(int segment) {
    return segment >= 15 ? 6 : segment >= 10 ? 8 : kFullSpeed;
}

// Within kSlowDistance segments of the target.
int ClosingSpeed(int distance) {
    return distance <= kCrawlDistance ? distance : distance <= 5 ? 4 : 5;
}

} // namespace

SWheelPrize FindWheelPrize(int award, int bonusSymbols) {
    const int multiplier = MultiplierFor(bonusSymbols);
    for (const SWheelPrize& prize : kPrizes) {
        if (prize.award * multiplier == award)
            return {award, prize.target};
    }
    JovDebugLogError("EV bonus table mismatch\n");
    return {kPrizes[0].award * multiplier, kPrizes[0].target};
}

// The wheel turns clockwise, so its segments count the other way round.
std::array<int, kWheelSegments> WheelFace(int bonusSymbols) {
    std::array<int, kWheelSegments> face{};
    const auto paint = [&](const SWheelPrize& prize) {
        face[(kWheelSegments + 1 - prize.target) % kWheelSegments] = prize.award * MultiplierFor(bonusSymbols);
    };
    std::ranges::for_each(kPrizes, paint);
    std::ranges::for_each(kBlanks, paint);
    return face;
}

CPrizeWheel::eTick CPrizeWheel::Tick() {
    if (m_lap == kLap_Start)
        return WindUp();
    if (m_lap > kLap_Last || (m_lap == kLap_Last && m_segment == m_target))
        return kTick_Stopped;

    eTick tick = kTick_Turned;
    if (m_lap == kLap_Last)
        tick = SlowDown();
    else
        m_speed = m_lap == kLap_Fast ? kFullSpeed : EasingSpeed(m_segment);
    Advance();
    return tick;
}

CPrizeWheel::eTick CPrizeWheel::WindUp() {
    if (++m_startPhase < kWindUpTicks)
        return kTick_WindingUp;
    m_lap = kLap_Fast;
    return kTick_Started;
}

// A zone is reported on its second tick. Where both begin together, the crawl is what is heard.
CPrizeWheel::eTick CPrizeWheel::SlowDown() {
    const eTick tick = m_crawlTicks == 1 ? kTick_Crawling : m_slowTicks == 1 ? kTick_Slowed : kTick_Turned;
    const int distance = m_target - m_segment;
    if (distance <= kSlowDistance) {
        m_speed = ClosingSpeed(distance);
        ++m_slowTicks;
    }
    if (distance <= kCrawlDistance)
        ++m_crawlTicks;
    return tick;
}

void CPrizeWheel::Advance() {
    m_subStep += m_speed;
    if (m_subStep <= kSubSteps)
        return;
    m_subStep -= kSubSteps;
    if (++m_segment > kWheelSegments) {
        m_segment = 1;
        ++m_lap;
    }
}

float CPrizeWheel::Rotation() const {
    return (m_segment - 1) * kSegmentDegrees + m_subStep * kSegmentDegrees / kSubSteps;
}

float CPrizeWheel::PointerRotation() const {
    return m_startPhase == 0 ? kCockedPointer : -m_subStep;
}
