#include "BonusPlayer.h"
#include "machines/estovarre/SlotEstovarre.h"
#include "state/Globals.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace {

// What the wheel for three bonus symbols shows, from the top and counter-clockwise; 0 for what never wins.
constexpr int kPainted[] = {2000, 0, 200, 150, 250, 0, 300, 0, 350, 0, 500, 0, 750, 0, 1000, 0, 1250, 0, 1500, 0};

int PrizeAtTop(float rotation) {
    return kPainted[std::lround(rotation / 18) % std::size(kPainted)];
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
    EXPECT_EQ(PrizeAtTop(WheelRotation(play.Bonus())) * (g_nBonusWinCount - 2), play.Award());
});

} // namespace

TEST(PrizeWheel, StopsOnEveryPrizeAfterTwoFullLaps) {
    for (int prize : kPainted) {
        if (prize == 0)
            continue;
        SCOPED_TRACE(prize);
        CPrizeWheel wheel(FindWheelPrize(2 * prize, 4).target);
        std::map<CPrizeWheel::eTick, int> ticks;
        int laps = 0;
        while (!ticks.contains(CPrizeWheel::kTick_Stopped)) {
            const float before = wheel.Rotation();
            ++ticks[wheel.Tick()];
            laps += wheel.Rotation() < before;
        }
        EXPECT_EQ(PrizeAtTop(wheel.Rotation()), prize);
        EXPECT_EQ(std::fmod(wheel.Rotation(), 18.0f), 0.5625f);
        EXPECT_EQ(laps, prize == 2000 ? 3 : 2);
        EXPECT_EQ(ticks[CPrizeWheel::kTick_Crawling], 1);
    }
}

TEST(PrizeWheel, PaysItsSmallestPrizeForAnAwardThatItLacks) {
    EXPECT_THAT(FindWheelPrize(151, 5), testing::FieldsAre(450, 4));
}
