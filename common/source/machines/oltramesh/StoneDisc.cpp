/*
 * Decides how the disc bonus will go and turns the rings to show it. PlanDisc lays down all the
 * landings and the prize of each colour, and LandingsOf cuts out the share of one spin.
 * CStoneDisc::Spin makes target angles of those colours, and Tick then moves each ring a step at a
 * time until it gets there. Spin must come before a spin's ticks, since it sets the targets they
 * work towards.
 */
#include "machines/oltramesh/StoneDisc.h"

#include "machines/bonus/BonusPlans.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kTurn = 360;

struct SRingMotion {
    bool clockwise = false;
    int step = 0;        // degrees a tick; it divides the 45 that every distance is a multiple of
    int blankTarget = 0; // where it goes without a colour
};

constexpr SRingMotion kMotions[kDiscRings] = {
    {.clockwise = true, .step = 5},
    {.step = 5, .blankTarget = kTurn},
    {.step = 15, .blankTarget = 2 * kTurn},
};

// Both directions end at the same place. Colour 1 lies at 135 degrees: the clockwise ring runs to
// 495, the others to 585, and Rotation gives 135 for each.
int TargetOf(const SRingMotion& motion, int colour) {
    const int angle = 45 + 90 * colour;
    return motion.clockwise ? kTurn + angle : 2 * kTurn - angle;
}

} // namespace

std::span<const int> SDiscPlan::LandingsOf(int spin) const {
    // The spin must be from 0 to 4. There are 13 landings, so spin 4 starts at 12 and finds one;
    // spin 5 would start past the end.
    const std::span rest = std::span(landings).subspan(spin * kDiscRings);
    return rest.first(std::min<size_t>(rest.size(), kDiscRings));
}

SDiscPlan PlanDisc(int award) {
    // Twelve landings leave every colour one mark short, so the thirteenth decides the winner.
    std::vector<int> landings = ShuffleRace(kDiscColours, kMarksToWin - 1);
    const int winner = std::rand() % kDiscColours;
    landings.push_back(winner);
    return {.landings = std::move(landings), .values = MakePrizeLadder(award, kDiscColours, winner)};
}

void CStoneDisc::Spin(std::span<const int> colours) {
    for (int index = 0; index < kDiscRings; ++index) {
        SRing& ring = m_rings[index];
        // Dropping whole turns keeps the start below 360, and a colour's target is at least 405,
        // so the ring always has some way to go.
        ring.angle %= kTurn;
        ring.colour = index < std::ssize(colours) ? std::optional(colours[index]) : std::nullopt;
        ring.target = ring.colour ? TargetOf(kMotions[index], *ring.colour) : kMotions[index].blankTarget;
    }
}

CStoneDisc::STick CStoneDisc::Tick() {
    STick tick;
    for (int index = 0; index < kDiscRings; ++index) {
        SRing& ring = m_rings[index];
        if (ring.angle < ring.target) {
            ring.angle += kMotions[index].step;
            tick.turned = true;
        } else {
            // The exchange clears the colour as it is reported, so a resting ring reports its
            // landing once.
            tick.landed[index] = std::exchange(ring.colour, std::nullopt);
        }
    }
    return tick;
}

int CStoneDisc::Rotation(int ring) const {
    const int angle = m_rings[ring].angle % kTurn;
    return kMotions[ring].clockwise ? angle : kTurn - angle;
}
