/*
 * Steps single reels frame by frame, without drawing anything, and checks where and when they come
 * to rest. MakeReel sets up a reel, Start gives it a stop, and FramesToRest runs Process until it
 * has stopped. The last test samples the looks of winning symbols in the same way, from a style
 * and a counter.
 */
#include "framework/slots/JovReelState.h"
#include "framework/slots/JovWinStyle.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kCell = 170;

sJovReelState MakeReel(int index, int speed, int length = 23) {
    return {.index = index, .cellHeight = kCell, .length = length, .speed = speed, .spinTime = 1.1f};
}

int FramesToRest(sJovReelState& reel) {
    int frames = 0;
    // The limit keeps a reel that never stops from hanging the test; it shows as a wrong count
    // instead.
    for (; !reel.stopped && frames < 1000; ++frames) {
        reel.Process(kFrame);
        EXPECT_GE(reel.position, 0);
        EXPECT_LT(reel.position, reel.StripPixels());
    }
    return frames;
}

TEST(ReelState, LandsPastEveryStopAndSlidesBackOntoIt) {
    for (int speed : {-120, -80, 80}) {
        for (int length : {3, 23}) {
            sJovReelState reel = MakeReel(0, speed, length);
            // The same reel is started again for each stop, so Start must also work from wherever
            // the last spin ended.
            for (int stop = 0; stop < length; ++stop) {
                reel.Start(stop, false);
                for (int frame = 0; frame < 1000 && reel.state != kJovReel_BounceBack; ++frame)
                    reel.Process(kFrame);
                const int overshoot = speed < 0 ? -58 : 58;
                // The reel runs 58 pixels past the stop in its direction, whatever its speed.
                // Adding the strip keeps the value positive: on a strip of 510 pixels, stop 0
                // passed backwards is at 452.
                EXPECT_EQ(reel.position, (stop * kCell + overshoot + reel.StripPixels()) % reel.StripPixels());
                EXPECT_EQ(FramesToRest(reel), 8);
                EXPECT_EQ(reel.position, stop * kCell);
            }
        }
    }
}

TEST(ReelState, WaitsATenthOfASecondForEachReelBeforeIt) {
    sJovReelState first = MakeReel(0, -80), waiting = MakeReel(4, -80), eager = MakeReel(4, -80);
    first.Start(5, false);
    waiting.Start(5, false);
    eager.Start(5, true);
    const int frames = FramesToRest(first);
    // Four reels stand before index 4: 4 * 0.1 s is 24 frames at 60 a second. The eager reel skips
    // this wait.
    EXPECT_NEAR(FramesToRest(waiting) - frames, 24, 1);
    EXPECT_EQ(FramesToRest(eager), frames);
}

TEST(ReelState, ASlowFrameMovesItNoFurtherThanOneStep) {
    sJovReelState reel = MakeReel(0, 80);
    reel.Start(5, false);
    reel.Process(kFrame);
    // Lasts as long as twelve frames, yet the reel may move only one step of 80 and not 960.
    reel.Process(0.2f);
    EXPECT_FLOAT_EQ(reel.position, 80);
}

TEST(ReelState, HurryingShortensASpinButNeverLengthensIt) {
    const auto frames = [](float hurry) {
        sJovReelState reel = MakeReel(0, -80);
        reel.Start(5, false);
        reel.Hurry(hurry);
        return FramesToRest(reel);
    };
    // Hurry(0) takes away the whole spin time, 1.1 s or 66 frames. Hurry(5) asks for more than the
    // reel has and changes nothing.
    EXPECT_NEAR(frames(1.1f) - frames(0), 66, 5);
    EXPECT_EQ(frames(5), frames(1.1f));
}

TEST(WinStyle, EveryStyleIsAtRestWhenItsCounterIsZero) {
    // Counts through the enum, so a style placed after kWinThrob would go untested.
    for (int style = kWinFrames; style <= kWinThrob; ++style) {
        const SJovWinLook look = JovGetWinLook(static_cast<eWinStyle>(style), 0);
        EXPECT_TRUE(look.visible);
        // A look without opacity or scale leaves that property alone, which counts as being at
        // rest.
        EXPECT_EQ(look.opacity.value_or(255), 255);
        EXPECT_TRUE(!look.scale || (look.scale->x == 1 && look.scale->y == 1));
    }
    EXPECT_FALSE(JovGetWinLook(kWinBlink, 15).visible);
    // The negative width shows the symbol mirrored, as if turned round.
    EXPECT_FLOAT_EQ(JovGetWinLook(kWinTwirl, 27).scale->x, -0.4f * 1.15f);
}

} // namespace
