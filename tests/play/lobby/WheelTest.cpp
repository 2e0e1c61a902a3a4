/*
 * Tests the wheel's motion by itself and then the scene that draws and pays a prize. The first
 * test steps CWheelSpin frame by frame without a game. The scene tests set the time of the last
 * spin, open the scene and compare the credits gained with the label found under the pointer or
 * with a prize foretold from the seed.
 */
#include "framework/core/JovRandom.h"
#include "lobby/wheel/SceneDailySpin.h"
#include "tests/play/lobby/FrontTest.h"

#include <cmath>

namespace {

// The label that stands highest above the hub is the one under the pointer.
void FindTopLabel(const engine::Node& node, const engine::Label*& top) {
    // A label's position is relative to its parent, so heights can be compared only after
    // conversion to world coordinates.
    const auto height = [](const engine::Node* label) { return label->parent()->toWorld()(label->position()).y; };
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    // Labels without a turn of their own are passed over, which keeps upright text from being
    // taken for a wedge.
    if (label && label->rotation() != 0 && (!top || height(label) > height(top)))
        top = label;
    for (const engine::Node* child : node.children())
        FindTopLabel(*child, top);
}

std::string PointedAt() {
    const engine::Label* top = nullptr;
    FindTopLabel(*CScreen::Running(), top);
    return top ? top->text() : "";
}

class Wheel : public CFrontTest {
protected:
    Wheel() {
        Launch();
        Rest();
    }

    void OpenAfter(std::uint64_t secondsSinceSpin) {
        PassTime(0);
        // Set before the scene is shown, because the scene opens ready or waiting according to
        // this time.
        g_dwLastDailySpinTime = GetTimeInSeconds() - secondsSinceSpin;
        Show(CSceneDailySpin::scene());
    }
};

TEST(WheelSpin, ComesToRestOnEveryWedge) {
    using enum eWheelTick;
    for (int position = 0; position < kWheelSegments; ++position) {
        CWheelSpin spin(position);
        std::vector<eWheelTick> events;
        // The limit of 2000 frames, about 33 seconds, keeps a wheel that does not stop from
        // hanging the test.
        for (int frame = 0; frame < 2000 && (events.empty() || events.back() != Stopped); ++frame) {
            if (const auto event = spin.Advance(1.0f / 60); event != None && event != Turned)
                events.push_back(event);
        }
        // The remainder drops whole laps and keeps the sign: a sum of 3600.4 gives 0.4 and one of
        // 359.5 gives -0.5, and both pass.
        EXPECT_NEAR(std::remainder(spin.WheelRotation() + kSegmentDegrees * position, 360), 0, 1) << position;
        // Wedges early in the last lap are within both ranges at once.
        if (position < 17) {
            EXPECT_THAT(events, testing::ElementsAre(Started, Slowing, Crawling, Stopped)) << position;
        }
    }
}

TEST_F(Wheel, PaysWhatItPointsAtAndThenRests) {
    for (int spin = 0; spin < 12; ++spin) {
        OpenAfter(kFreeSpinInterval);
        const std::uint64_t before = g_nCreditsAvailable;
        Press("free_spin");
        ASSERT_TRUE(Sees("You won"));
        Game().Frames(5 * kSecond);

        const std::string won = FormatCredits(g_nCreditsAvailable - before, false);
        // The wedge shows whole coins and FormatCredits adds two decimals, hence the ending.
        EXPECT_EQ(PointedAt() + ".00", won);
        EXPECT_TRUE(stage::Shows("You won\n" + won));
        EXPECT_TRUE(stage::Shows("Next SPIN in\n3:59:"));
        EXPECT_FALSE(stage::Offers("free_spin"));
    }
    Press("window_back");
    EXPECT_TRUE(Game().UntilScreen(kScene_Lobby));
}

TEST_F(Wheel, IsReadyAfterFourHoursOrWhenTheClockIsBehind) {
    // Four hours are 14,400 seconds, so 400 remain, or 6:40; a second later the countdown reads
    // 0:06:39.
    OpenAfter(14'000);
    EXPECT_FALSE(stage::Offers("free_spin"));
    EXPECT_EQ(PointedAt(), "240,000");
    EXPECT_TRUE(Sees("Next SPIN in\n0:06:39", kSecond + 5));

    OpenAfter(kFreeSpinInterval - 1);
    EXPECT_FALSE(stage::Offers("free_spin"));

    // A last spin that lies ahead, as after the clock was set back, must count as ready and not as
    // a long wait.
    g_dwLastDailySpinTime = GetTimeInSeconds() + 100;
    Show(CSceneDailySpin::scene());
    EXPECT_TRUE(stage::Offers("free_spin"));
    EXPECT_EQ(PointedAt(), "24,000");
}

TEST_F(Wheel, LeavingEarlyPaysTheWholePrizeOnce) {
    // One moment comes before the prize is announced and one after it, and leaving at either must
    // add the same sum.
    for (const char* moment : {"Good Luck!", "You won"}) {
        OpenAfter(kFreeSpinInterval);
        // Seeding twice alike makes the wedge drawn here the one that the press will draw. Nothing
        // between the second seeding and the press may take a random number.
        JovSeedRandom(7);
        const std::uint64_t prize = DrawWedge(eSpin::Free).Coins(eSpin::Free) * kHundredths;
        JovSeedRandom(7);
        const std::uint64_t before = g_nCreditsAvailable;
        Press("free_spin");
        ASSERT_TRUE(Sees(moment));
        Game().Frames(kSecond);
        Game().Back();
        ASSERT_TRUE(Game().UntilScreen(kScene_Lobby));
        EXPECT_EQ(g_nCreditsAvailable, before + prize) << moment;
    }
}

TEST_F(Wheel, APaidSpinPaysTheSecondValuesAndSparesTheFreeOne) {
    // Opens the two state handlers to the test, which can then enter those states without going
    // through a purchase.
    struct CSellingWheel : CSceneDailySpin {
        using CSceneDailySpin::OnStateDisplayCommError;
        using CSceneDailySpin::OnStatePaidWheelSpinEnter;
    };
    const std::uint64_t lastSpin = g_dwLastDailySpinTime = GetTimeInSeconds() - 100;
    Show(MakeScene<CSellingWheel>());
    auto& wheel = static_cast<CSellingWheel&>(*CScreen::Running());
    wheel.OnStateDisplayCommError();
    EXPECT_TRUE(stage::Shows("COMMUNICATIONS ERROR"));
    Game().Tap({512, 490});
    Game().Frames(2);
    EXPECT_FALSE(stage::Shows("COMMUNICATIONS ERROR"));

    const std::uint64_t before = g_nCreditsAvailable;
    wheel.OnStatePaidWheelSpinEnter();
    ASSERT_TRUE(Sees("You won"));
    Game().Frames(5 * kSecond);
    EXPECT_EQ(PointedAt() + ".00", FormatCredits(g_nCreditsAvailable - before, false));
    // A paid spin must leave the wait for the next free one as it was.
    EXPECT_EQ(g_dwLastDailySpinTime, lastSpin);
}

TEST_F(Wheel, TheSaveOnGoingToTheBackgroundHoldsThePrize) {
    OpenAfter(kFreeSpinInterval);
    const std::uint64_t before = g_nCreditsAvailable;
    Press("free_spin");
    Game().Background();
    // Reloading puts the saved balance in place of the one in memory, so the difference from
    // before is the prize. The balance must still be the same after the wheel has stopped, which
    // shows that the prize is not added a second time.
    ReloadPlayer();
    const std::uint64_t saved = g_nCreditsAvailable;

    Game().Foreground();
    ASSERT_TRUE(Sees("You won\n" + FormatCredits(saved - before, false)));
    Game().Frames(5 * kSecond);
    EXPECT_EQ(g_nCreditsAvailable, saved);
}

} // namespace
