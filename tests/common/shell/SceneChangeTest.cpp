/*
 * Drives the screens and transitions that lead from one scene to another, one frame at a time. A
 * test sets the globals that name the target, such as g_eNextScene, then shows a changing screen
 * and counts frames until the target enters. The globals have to be set before Show, which already
 * runs a frame of the new screen. Frame counts are compared with a small tolerance.
 */
#include "ShellTest.h"

#include "framework/core/JovRandom.h"
#include "shell/SceneChange.h"
#include "shell/SceneChangeBlack.h"

#include <set>

using testing::Contains;
using testing::ElementsAre;

namespace {

using SceneChange = CShellTest;

TEST_F(SceneChange, CatalogueRowsLeadToTheirScreens) {
    const struct {
        int lobby, row, scene;
    } cases[] = {{0, 21, 66}, {0, 22, 63}, {0, 48, 90}, {1, 2, 180}, {2, 0, 96}, {3, 0, 189}, {0, 58, -1}, {-1, 0, -1}};
    for (const auto& c : cases) {
        g_nCurrentLobby = c.lobby;
        g_nCurrentGame = c.row;
        EXPECT_EQ(GetCurrentGameSceneEnum(), c.scene) << c.lobby << ", " << c.row;
    }
    EXPECT_EQ(SceneClassFactory(kScene_None), nullptr);
    EXPECT_EQ(SceneClassFactory(kScene_Invalid), nullptr);
}

TEST_F(SceneChange, EveryTransitionHasItsReverse) {
    // The index is a kind and the value is the kind expected to undo it: 1 and 2 undo each other,
    // 5 undoes itself, and 30 goes back through 0.
    constexpr int kReverse[] = {0,  2,  1,  4,  3,  5,  6,  7,  8,  9,  10, 11, 13, 12, 15, 14,
                                17, 16, 19, 18, 20, 21, 22, 24, 23, 26, 25, 28, 27, 29, 0};
    for (int kind = 0; kind < std::ssize(kReverse); ++kind) {
        DoTransition(nullptr, kind, 0.5f);
        // No kind or duration is passed, so the reverse has to come from what the DoTransition
        // call before it left behind.
        DoReverseTransition(nullptr);
        EXPECT_EQ(g_nLastTransitionType, kReverse[kind]);
        EXPECT_EQ(g_fLastTransitionDuration, 0.5f);
    }
    // Kind 35 lies outside the table, and even with a real scene it must not start a change.
    DoTransition(SceneClassFactory(kScene_Lobby), 35, 0.5f);
    EXPECT_FALSE(m_director.isChangingScene());
}

TEST_F(SceneChange, ARandomTransitionCanAvoidTheSidewaysOnes) {
    // A fixed seed makes the 2000 draws repeatable, and with 21 kinds expected there are enough of
    // them for each to turn up.
    JovSeedRandom(1);
    std::set<int> kinds;
    for (int i = 0; i < 2000; ++i) {
        DoRandomTransition(nullptr, 0.6f, true);
        kinds.insert(g_nLastTransitionType);
    }
    EXPECT_THAT(kinds, ElementsAre(0, 1, 2, 3, 4, 8, 11, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29));
}

TEST_F(SceneChange, TheLoadingScreenSaysWhereItLeads) {
    const struct {
        eGameScene target;
        const char* text;
        bool fades, restoresReels;
    } cases[] = {
        {kScene_Lobby, "Returning to Lobby...", true, false},
        {kScene_Store, "Loading Store...", false, false},
        {kScene_TressomelGame, "LOADING...", true, true},
    };
    for (const auto& c : cases) {
        g_eNextScene = c.target;
        // Cleared for each row, so that a true afterwards can only come from this run.
        g_bRestoreReels = false;
        Show(CSceneChange::scene());
        EXPECT_THAT(ShownTexts(), ElementsAre(c.text));
        EXPECT_NEAR(FramesUntil(c.target), 14, 1);
        EXPECT_EQ(m_director.isInTransition(), c.fades);
        EXPECT_EQ(g_bRestoreReels, c.restoresReels);
    }
}

TEST_F(SceneChange, AMachineThatCannotBeBuiltLeadsBackAndIsDownloadedAgain) {
    g_nCurrentLobby = kLobby_Slots;
    for (const bool builtIn : {true, false}) {
        g_nCurrentGame = builtIn ? 0 : 44;
        sGameInfo& game = *GetCurrentGameInfo();
        ASSERT_EQ(game.builtIn, builtIn);
        // Set beforehand, so that the false expected for the downloaded machine is a real change.
        game.installed = true;
        g_eNextScene = game.gameScene;
        // Replaces the blank screen that the fixture registered for this id with a factory that
        // yields nothing.
        RegisterScene(game.gameScene, [] { return nullptr; });

        Show(CSceneChange::scene());
        // Long enough to outlast the normal wait of about 14 frames, after which the machine would
        // have been entered.
        RunFrames(15);
        EXPECT_THAT(ShownTexts(), Contains("Error loading game\n\nReturning to Lobby..."));
        EXPECT_NEAR(FramesUntil(kScene_Lobby), 4 * 60, 2);
        EXPECT_EQ(game.installed, builtIn);
        EXPECT_EQ(game.needsRemoval, !builtIn);
    }
}

TEST_F(SceneChange, TheCoinWipeShowsEveryTileBeforeTheStore) {
    g_eChangeBlackType = kChangeBlack_CoinTiles;
    g_eNextScene = kScene_Store;
    Show(CSceneChangeBlack::scene());
    const auto& tiles = CScreen::Running()->children();
    const auto shown = [&] { return std::ranges::count_if(tiles, [](auto& tile) { return tile->isVisible(); }); };
    RunFrames(2);
    // Show has run one frame and this makes three, with two tiles out. Another 46 frames bring the
    // other 46 tiles, one for each frame.
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(tiles[5]->isVisible());
    RunFrames(46);
    EXPECT_EQ(shown(), 48);
    EXPECT_NEAR(FramesUntil(kScene_Store), 15, 1);
}

TEST_F(SceneChange, ThePlainWaitRestoresTheReelsOnlyAfterABonus) {
    g_eChangeBlackType = kChangeBlack_Plain;
    g_eNextScene = kScene_TressomelGame;
    for (const bool fromBonus : {true, false}) {
        g_bFromBonus = fromBonus;
        // Starts as the opposite of what is expected, so the screen must both set the flag after a
        // bonus and clear it otherwise.
        g_bRestoreReels = !fromBonus;
        Show(CSceneChangeBlack::scene());
        EXPECT_NEAR(FramesUntil(kScene_TressomelGame), 19, 1);
        EXPECT_EQ(g_bRestoreReels, fromBonus);
    }
}

} // namespace
