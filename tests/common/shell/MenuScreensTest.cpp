/*
 * Drives the menu screens frame by frame, with taps and the back key as a player would use them. A
 * test shows a scene, acts on it, and then counts the frames until another scene takes over, or
 * looks at the nodes on the running screen.
 */
#include "ShellTest.h"

#include "platform/engine/Input.h"
#include "shell/Popup.h"
#include "shell/SceneCredits.h"

namespace {

using MenuScreens = CShellTest;

constexpr engine::Vec2 kExitButton{512, 34};

TEST_F(MenuScreens, LeaveForTheLobbyTheWayTheyCame) {
    Show(SceneClassFactory(kScene_Lobby));
    DoTransition(CSceneCredits::scene(), engine::Transition::MoveInFromLeft, 0.5f);
    // Lets the half-second transition finish, 30 frames at 60 a second, before any input is tried.
    RunFrames(40);

    g_bAllowBackNav = false;
    // With back navigation off the key must do nothing, so the scene change below is due to the
    // tap.
    engine::Input::shared().backKeyPressed();
    EXPECT_FALSE(m_director.isChangingScene());
    Tap(kExitButton);
    EXPECT_EQ(FramesUntil(kScene_Lobby), 1);
    EXPECT_EQ(g_nLastTransitionType, static_cast<int>(engine::Transition::MoveInFromRight));
}

// With the store opened from a machine, leaving leads back to that machine and clears the flag.
TEST_F(MenuScreens, LeaveForTheMachineThatOpenedThem) {
    g_nCurrentLobby = kLobby_Slots;
    g_nCurrentGame = 44;
    g_bGameOpenStore = true;
    g_eChangeBlackType = kChangeBlack_CoinTiles;
    Show(CSceneGeneric::scene());
    engine::Input::shared().backKeyPressed();
    EXPECT_NEAR(FramesUntil(kScene_TressomelGame), 20, 1);
    EXPECT_FALSE(g_bGameOpenStore);
}

TEST_F(MenuScreens, TheCreditsTakeTwentySecondsAPass) {
    Show(CSceneCredits::scene());
    const auto& children = CScreen::Running()->children();
    const engine::Node* scroll = *std::ranges::find(children, 1, &engine::Node::zOrder);
    EXPECT_EQ(scroll->children().size(), 27u);
    // The sound row credits what really plays the sound, and its picture is the last row.
    EXPECT_THAT(ShownTexts(), testing::Contains("Sound played by OpenAL Soft"));
    EXPECT_EQ(scroll->children().back()->zOrder(), 105);
    // The second pass shows that the scroll starts over by itself within two frames.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_LE(RunUntil([&] { return scroll->position().y == -699; }), 2);
        EXPECT_NEAR(RunUntil([&] { return scroll->position().y == 1570; }, 1300), 20 * 60, 1);
    }
}

TEST_F(MenuScreens, APopupClosedByItsOwnButtonLeavesNothingBehind) {
    Show(SceneClassFactory(kScene_Lobby));
    CScreen* screen = CScreen::Running();
    CPopup popup;
    for (const SPopupStyle& style : {SPopupStyle{}, kReminderStyle}) {
        popup.Open(screen, style);
        popup.AddWindow(AppImage("ui_blank_box.png"), {512, 384});
        popup.AddLabel("Hello", "hatten_white_48.fnt", {512, 384});
        popup.AddCloseButton({768, 168}, [&](auto*) { popup.Close(); });
        EXPECT_TRUE(popup.IsComplete());
        // A style with a root depth gathers the parts under one node; otherwise they lie on the
        // screen directly.
        EXPECT_EQ(screen->children().size(), style.rootZ ? 1u : 4u);
        // A missing picture gives no button and marks the popup as incomplete.
        EXPECT_EQ(popup.AddButton("absent", {}, {}), nullptr);
        EXPECT_FALSE(popup.IsComplete());

        // Taps count from the top: on a screen 768 high, the button at 168 is touched at 600.
        Tap({768, 600});
        RunFrames(1);
        EXPECT_FALSE(popup.IsOpen());
        EXPECT_THAT(screen->children(), testing::IsEmpty());
    }
}

} // namespace
