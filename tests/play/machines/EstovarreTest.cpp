/*
 * Checks that the prize wheel comes to rest with the awarded prize at the top. The first test
 * drives the wheel tick by tick and judges its resting angle; the table row plays whole bonuses
 * and judges the angle of the wheel's node on the screen. Both turn that angle into a prize
 * through PrizeAtTop.
 */
#include "machines/estovarre/SlotEstovarre.h"
#include "state/Globals.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace {

// The prizes for three bonus symbols, and the segment on which each stops.
constexpr std::pair<int, int> kStops[] = {{150, 4},  {200, 3},   {250, 5},   {300, 7},   {350, 9}, {500, 11},
                                          {750, 13}, {1000, 15}, {1250, 17}, {1500, 19}, {2000, 1}};

// Of the face that the baker paints.
int PrizeAtTop(float rotation, int bonusSymbols) {
    // Near 0 degrees the quotient rounds to 20, a full turn of 18-degree steps, and the modulo
    // brings it back to entry 0.
    return WheelFace(bonusSymbols)[std::lround((360 - rotation) / 18) % kWheelSegments];
}

// The wheel is the only picture inside a plain node.
float WheelRotation(const engine::Node& screen) {
    for (const engine::Node* child : screen.children()) {
        if (typeid(*child) == typeid(engine::Node))
            return child->children().front()->rotation();
    }
    return 0;
}

const CBonusPlayerRow kRow({"EV"}, [](CBonusPlay& play) {
    play.Play([&] { play.Tap({900, 690}); });
    EXPECT_EQ(PrizeAtTop(WheelRotation(play.Bonus()), g_nBonusWinCount), play.Award());
});

} // namespace

TEST(PrizeWheel, StopsOnEveryPrizeAfterTwoFullLaps) {
    for (const auto& [prize, segment] : kStops) {
        SCOPED_TRACE(prize);
        CWheelMotion wheel(FindWheelPrize(2 * prize, 4).target);
        std::map<eWheelTick, int> ticks;
        int laps = 0;
        while (!ticks.contains(eWheelTick::Stopped)) {
            const float before = wheel.Rotation();
            ++ticks[wheel.Tick()];
            // The angle drops just where it wraps past a full turn, so each drop is one lap.
            laps += wheel.Rotation() < before;
        }
        EXPECT_EQ(PrizeAtTop(wheel.Rotation(), 4), 2 * prize);
        EXPECT_EQ(wheel.Rotation(), (segment - 1) * 18 + 0.5625f);
        // Segment 1 rests at 0.5625 degrees, just past the wrap, which adds a third lap.
        EXPECT_EQ(laps, prize == 2000 ? 3 : 2);
        EXPECT_EQ(ticks[eWheelTick::Crawling], 1);
    }
}

TEST(PrizeWheel, PaysItsSmallestPrizeForAnAwardThatItLacks) {
    // 151 matches no prize, so the smallest is paid: 150 times 3 for five symbols, on segment 4.
    EXPECT_THAT(FindWheelPrize(151, 5), testing::FieldsAre(450, 4));
}
