/*
 * Carries a reel through its phases, one frame at a time. Start fixes the stop and copies the
 * speed and spin time; Process then advances the current phase, moving the position through Step,
 * which reports when a cell boundary is crossed. The spin ends only on such a boundary, the
 * run-out is measured from there, and Land then jumps to the chosen stop.
 */
#include "framework/slots/JovReelState.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStepsPerSecond = 30;
constexpr float kStartDelayPerReel = 0.1f;
// Keep this below cellHeight: the bounce ends at the first boundary it crosses, which is then the
// stop's own.
constexpr int kOvershoot = 58;
constexpr int kBounceSpeed = 15;

} // namespace

float sJovReelState::Wrapped(float pixels) const {
    const auto strip = static_cast<float>(StripPixels());
    if (pixels < 0)
        pixels += strip;
    // Not an else: a value just below zero rounds up to the whole strip.
    return pixels >= strip ? pixels - strip : pixels;
}

void sJovReelState::Start(int newStop, bool withoutDelay) {
    stop = newStop;
    state = kJovReel_StartDelay;
    stopped = false;
    skipDelay = withoutDelay;
    magnitude = std::abs(speed);
    direction = speed < 0 ? -1 : 1;
    duration = spinTime;
    elapsed = 0;
}

void sJovReelState::Process(float dt) {
    // A long frame counts as a thirtieth of a second, so a spinning step moves at most `magnitude`
    // pixels.
    dt = std::min(dt, 1 / kStepsPerSecond);
    const float travel = dt * kStepsPerSecond * direction;

    switch (state) {
    case kJovReel_AtRest: break;
    case kJovReel_StartDelay:
        // Reel 3 waits until 0.3 s have passed; reel 0 never waits.
        if (index != 0 && !skipDelay && (elapsed += dt) < index * kStartDelayPerReel)
            break;
        elapsed = 0;
        state = kJovReel_Spinning;
        break;
    case kJovReel_Spinning:
        elapsed = std::min(elapsed + dt, duration);
        if (Step(travel * magnitude) && elapsed >= duration) {
            SnapToCrossedBoundary();
            runOut = 0;
            state = kJovReel_RunOut;
        }
        break;
    case kJovReel_RunOut:
        Step(travel * magnitude);
        runOut += travel * magnitude;
        if (std::abs(runOut) >= rows * cellHeight + kOvershoot)
            Land();
        break;
    case kJovReel_BounceBack:
        if (Step(-travel * kBounceSpeed))
            RestOnStop();
        break;
    }
}

void sJovReelState::Hurry(float seconds) {
    if (state == kJovReel_StartDelay)
        state = kJovReel_Spinning;
    // The larger value wins, so hurrying never lengthens a spin.
    if (state == kJovReel_Spinning)
        elapsed = std::max(elapsed, duration - seconds);
}

void sJovReelState::PlaceOnStop() {
    position = static_cast<float>(stop * cellHeight);
}

void sJovReelState::RestOnStop() {
    PlaceOnStop();
    state = kJovReel_AtRest;
    stopped = true;
}

// True when the step brings another entry into the top cell.
bool sJovReelState::Step(float pixels) {
    const int before = TopEntry();
    position = Wrapped(position + pixels);
    return TopEntry() != before;
}

void sJovReelState::SnapToCrossedBoundary() {
    // Going backwards from 305 to 295 with cells of 100, the top entry is 2, but the boundary
    // crossed is 300, where entry 3 begins.
    const int entry = direction > 0 ? TopEntry() : (TopEntry() + 1) % length;
    position = static_cast<float>(entry * cellHeight);
}

void sJovReelState::Land() {
    position = Wrapped(static_cast<float>(stop * cellHeight + direction * kOvershoot));
    state = kJovReel_BounceBack;
}
