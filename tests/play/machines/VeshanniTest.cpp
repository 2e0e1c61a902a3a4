/*
 * Checks the bonus in two ways: a random player adds up the values of the rooms it passes through,
 * and a seeded replay compares the order of the draws with the plan of a newly built bonus scene.
 * The replay puts a drawing model in place of the global one, so that the award itself uses up a
 * draw and its place in the order can be seen.
 */
#include "framework/core/JovRandom.h"
#include "framework/slots/JovMathModel.h"
#include "machines/veshanni/SlotVeshanni.h"
#include "shell/SceneFactory.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"
#include "tests/play/machines/BonusPlayer.h"
#include "tests/play/machines/DrawingModel.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

// Each room takes the values of the one before away with it.
const CBonusPlayerRow kRow({"VH"}, [](CBonusPlay& play) {
    int earlierRooms = 0;
    int thisRoom = 0;
    play.Play(
        [&] {
            play.Tap({180 + 330 * play.Below(3), 550});
        },
        [&] {
            const std::vector<int> values = play.ShownValues();
            // An empty look closes the room. More empty looks add nothing, as the sum is zero by
            // then; the last room may still be showing at the end.
            if (values.empty())
                earlierRooms += thisRoom;
            thisRoom = std::accumulate(values.begin(), values.end(), 0);
        });
    EXPECT_EQ(earlierRooms + thisRoom, play.Award());
});

class VeshanniDraws : public CPlayTest {
protected:
    void SetUp() override { Launch(); }
    void TearDown() override {
        // The global must not keep pointing at m_drawing, which dies with the fixture.
        g_pCurrentMathModel = m_model;
        CPlayTest::TearDown();
    }

    CJovMathModel* const m_model = g_pCurrentMathModel;
    CDrawingModel m_drawing;
};

} // namespace

// How many picks the bonus lasts is drawn before its award; only nine picks draw whether the last one pays.
TEST_F(VeshanniDraws, TheNumberOfPicksComesBeforeTheAward) {
    ASSERT_TRUE(Game().Open(g_sVH_Machine.gameScene)) << Game().Error();
    g_pCurrentMathModel = &m_drawing;
    g_nBonusWinCount = 3;
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        JovSeedRandom(seed);
        // From 2 to 9 picks. Below 9 the coin is not drawn at all.
        const int picks = 2 + JovRandomInt(8);
        const int award = CDrawingModel::Draw();
        const bool lastPays = picks == 9 && JovRandomInt(2) == 0;

        JovSeedRandom(seed);
        engine::Scene* scene = SceneClassFactory(g_sVH_Machine.BonusScene());
        ASSERT_TRUE(scene && !scene->children().empty());
        const auto& bonus = dynamic_cast<const CSlotVeshanniBonus&>(*scene->children().front());
        EXPECT_EQ(g_nBonusTotal, static_cast<std::uint64_t>(award));
        EXPECT_EQ(bonus.Plan().picks, picks);
        EXPECT_EQ(bonus.Plan().EndsOnMarker(), !lastPays);
    }
}
