/*
 * Draws the winning wedge, then steps the wheel's motion in fixed ticks and reports its angles.
 */
#include "lobby/wheel/WheelSpin.h"

#include "framework/core/JovRandom.h"
#include "framework/core/JovTime.h"

#include <algorithm>

bool FreeSpinReady() {
    return GetSecondsToDailySpin(GetTimeInSeconds()) == 0;
}

const SWedge& DrawWedge(eSpin spin) {
    const int coins = kWedges[JovRandom(kWheelSegments)].Coins(spin);
    // Matched by coins, so the kind of spin matters: drawing position 19 gives 9 on a free spin
    // but 5 on a paid one, where both are worth 12,000.
    return *std::ranges::find(kWedges, coins, [spin](const SWedge& wedge) { return wedge.Coins(spin); });
}

eWheelTick CWheelSpin::Advance(float dt) {
    m_timer += dt;
    if (m_timer < CWheelMotion::kTickSeconds)
        return eWheelTick::None;
    const eWheelTick tick = m_motion.Tick();
    // The timer is left running during the wind-up, so those ticks fall on consecutive frames.
    if (m_motion.HasTurned() && tick != eWheelTick::Stopped)
        m_timer = 0;
    return tick;
}

float CWheelSpin::PointerRotation() const {
    return m_motion.HasTurned() ? m_motion.PointerRotation() : CWheelMotion::kCockedPointer;
}
