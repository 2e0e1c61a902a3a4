/*
 * Checks that the stone disc stops where its plan says and that the last spin settles the winning
 * colour. PlanDisc supplies the landings, CStoneDisc turns them into ticks and angles, and the
 * test counts a mark for each ring that lands. The table row reads the result from the screen, by
 * the angle of one ring and the order of the values.
 */
#include "framework/core/JovRandom.h"
#include "machines/oltramesh/SlotOltramesh.h"
#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

namespace {

constexpr int kBackRingZ = 10;

int ColourAt(float rotation) {
    // Rings rest in the middle of a quarter, so 225 degrees gives 2.5, cut to colour 2.
    return static_cast<int>(rotation) / 90;
}

// The last spin leaves the back ring on the winner. The values are shown in the order of the colours.
const CBonusPlayerRow kRow({"OT"}, [](CBonusPlay& play) {
    play.Play([&] { play.Tap({360, 384}); });
    if (play.Award() == 0)
        return;
    const auto& nodes = play.Bonus().children();
    const auto ring =
        std::ranges::find_if(nodes, [](const engine::Node* node) { return node->zOrder() == kBackRingZ; });
    ASSERT_NE(ring, nodes.end());
    const std::vector<int> values = play.ShownValues();
    ASSERT_EQ(std::ssize(values), kDiscColours);
    EXPECT_EQ(values[ColourAt((*ring)->rotation())], play.Award());
    // A second equal value would let a wrong colour pass the check above.
    EXPECT_EQ(std::ranges::count(values, play.Award()), 1);
});

} // namespace

TEST(StoneDisc, PointsAtWhatItLightsAndOnlyTheLastSpinDecides) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        SCOPED_TRACE(seed);
        JovSeedRandom(seed);
        const SDiscPlan plan = PlanDisc(200);
        CStoneDisc disc;
        std::array<int, kDiscColours> marks{};
        for (int spin = 0; spin < kDiscSpins; ++spin) {
            // No colour may have won before a spin begins.
            EXPECT_THAT(marks, testing::Each(testing::Lt(kMarksToWin)));
            disc.Spin(plan.LandingsOf(spin));
            for (bool turning = true; turning;) {
                const CStoneDisc::STick tick = disc.Tick();
                turning = tick.turned;
                for (int ring = 0; ring < kDiscRings; ++ring) {
                    if (const std::optional<int> colour = tick.landed[ring]) {
                        EXPECT_EQ(disc.Rotation(ring), 45 + 90 * *colour);
                        ++marks[*colour];
                    }
                }
            }
        }
        // Thirteen marks in all, and just one colour reaches four.
        EXPECT_THAT(marks, testing::UnorderedElementsAre(3, 3, 3, 4));
        EXPECT_EQ(plan.values[std::ranges::max_element(marks) - marks.begin()], 200);
    }
}
