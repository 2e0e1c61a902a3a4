// Every screen and every machine, with no file missing.
#include "lobby/menu/SpaceSaver.h"
#include "shell/SceneFactory.h"
#include "tests/play/tour/TourTest.h"

namespace {

constexpr int kShares = 4;

class Tour : public CTourTest, public testing::WithParamInterface<int> {
protected:
    // A missing or empty scene counts as kScene_Invalid, which fails the comparison with the id
    // asked for. The screen is taken to be the scene's first child.
    static int ScreenIdOf(const engine::Scene* scene) {
        const bool built = scene && !scene->children().empty();
        return built ? dynamic_cast<CScreen&>(*scene->children().front()).ScreenId() : kScene_Invalid;
    }
};

} // namespace

TEST_P(Tour, EveryScreenBuilds) {
    // Share 1 of 4 takes the ids 1, 5, 9 and so on.
    for (int id = GetParam(); id < kScene_None; id += kShares) {
        // A machine's game screen selects what its other two are built from.
        ASSERT_TRUE(Game().Open(IsMachineScene(id) ? GameSceneOf(eGameScene(id)) : id)) << Game().Error();
        // The screen comes straight from the factory with no play before it, so the count of bonus
        // wins is set by hand.
        g_nBonusWinCount = 3;
        EXPECT_EQ(ScreenIdOf(SceneClassFactory(id)), id);
    }
}

TEST_P(Tour, EveryMachineIsUnlockedDownloadedAndPlayed) {
    for (const SMachineSeat seat : ShareOfMachines(GetParam(), kShares)) {
        const sGameInfo& machine = seat.Info();
        SCOPED_TRACE(machine.title);
        EXPECT_EQ(IsOnDevice(machine), machine.builtIn);
        ASSERT_NO_FATAL_FAILURE(WalkTo(seat));
        TapMachine(seat.position);
        // A built-in machine opens without a download, so this state is awaited just for the
        // others.
        EXPECT_TRUE(machine.builtIn || Reaches(kMenuState_DownloadMachineSuccess));
        ASSERT_TRUE(Game().Until(IsAtRest)) << Stuck().message();
        EXPECT_EQ(stage::Screen(), machine.gameScene);
        EXPECT_FALSE(machine.locked);

        ASSERT_TRUE(PlaysOnce());
        Game().Back();
        ASSERT_TRUE(SettlesInLobby());
    }
}

INSTANTIATE_TEST_SUITE_P(Share, Tour, testing::Range(0, kShares));
