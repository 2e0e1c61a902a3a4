/*
 * Plays the lobby's machine pages through taps, drags and stepped frames, then reads the outcome
 * from the running screen and from globals such as g_sGameInfo. A test starts from Launch,
 * StartAtDoors or StartAtSlots, depending on how early its state has to be in place. Waits are
 * counted in frames or end on a condition, so a check made right after a touch sees the lobby
 * before any further frame. Machines go by their index in g_sGameInfo, and small helpers look up
 * the current page, a page's position and the wand.
 */
#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "lobby/menu/SpaceSaver.h"
#include "platform/engine/Input.h"
#include "tests/play/lobby/LobbyTest.h"
#include "tests/support/FakeHost.h"

#include <cmath>
#include <cstring>
#include <filesystem>

using LobbyMachines = CLobbyTest;

namespace {

constexpr int kKobbel = 1;

int Page() {
    return g_nCurrentPages[kLobby_Slots];
}

// How far the page with a machine's frame stands from its place.
float PageOffset(const engine::Node& lobby, int index) {
    for (const engine::Node* child : lobby.children()) {
        // A page is recognised by a direct child that carries the machine's index as its tag. An
        // offset of 0 means the page stands in its place.
        if (child->childByTag(index))
            return child->position().x;
    }
    // Means that no page holds this machine, which the missing picture test relies on.
    return -1;
}

const engine::Node* FindWand() {
    // The z-order alone tells the wand from the screen's other children. Null means it is not
    // there, so a caller can poll for it.
    constexpr int kWandZ = 4001;
    const auto& children = CScreen::Running()->children();
    const auto wand = std::ranges::find(children, kWandZ, &engine::Node::zOrder);
    return wand == children.end() ? nullptr : wand->get();
}

} // namespace

TEST_F(LobbyMachines, OfflineTheBuiltInMachinePlaysAndADownloadIsRefused) {
    StartAtSlots({.game = {.offline = true, .opensAddresses = false}});
    // Both flags go down together: an unlocked machine whose lock is still shown is what brings on
    // the wand in another test here.
    g_sGameInfo[kKobbel].locked = g_sGameInfo[kKobbel].lockShown = false;
    TapMachine(kKobbel);
    EXPECT_TRUE(stage::Shows("Machine not installed"));
    // The back key leaves this pop-up open; its own button is what returns to the machines.
    Game().Back();
    EXPECT_EQ(stage::State(), kMenuState_MachineNotInstalledPopup);
    ASSERT_TRUE(Game().Press("window_back"));
    ASSERT_TRUE(Reaches(kMenuState_GamesMenu));

    TapMachine(0);
    EXPECT_TRUE(Game().UntilScreen(kScene_MaldoraviGame));
}

// The lobby's music has stopped by then, and would not start again at the doors.
TEST_F(LobbyMachines, TheBackKeyDoesNotStopAMachineThatIsOnItsWay) {
    StartAtSlots();
    TapMachine(0);
    // Two frames let the tap be taken before the back key arrives.
    Game().Frames(2);
    Game().Back();
    EXPECT_TRUE(Game().UntilScreen(kScene_MaldoraviGame));
}

TEST_F(LobbyMachines, DoorsTurnByTapOrDragAndComeBackWhereTheyWereLeft) {
    StartAtDoors();
    Game().Tap({896, 384});
    Game().Tap(kMiddleDoor); // not taken while they move
    Game().Frames(kSecond);
    EXPECT_EQ(g_nCurrentLobby, kLobby_Doors);
    // A drag of 200 points to the left is the second turn after the tap on the side door. The two
    // together bring the poker door to the middle.
    Game().Drag({600, 384}, {400, 384}, 5);
    Game().Frames(kSecond);

    // The second visit shows that coming back kept the doors turned, as the same tap must lead to
    // poker again.
    for (int visit = 0; visit < 2; ++visit) {
        EnterMiddleDoor();
        EXPECT_EQ(g_nCurrentLobby, kLobby_Poker);
        Game().Back();
        ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    }
}

TEST_F(LobbyMachines, PagesTurnByDragArrowAndHold) {
    StartAtSlots();
    EXPECT_FALSE(stage::Offers("arrow_left"));
    // The two drags straddle the limit: 600 to 499 is 101 points and leaves page 0, while 600 to
    // 498 is 102 points and turns to page 1.
    Game().Drag({600, 384}, {499, 384}, 4);
    Game().Frames(kSecond);
    EXPECT_EQ(Page(), 0);
    Game().Drag({600, 384}, {498, 384}, 4);
    Game().Frames(kSecond);
    EXPECT_EQ(Page(), 1);

    for (int page = 2; page <= 9; ++page) {
        ASSERT_TRUE(Game().Press("arrow_right"));
        Game().Frames(kSecond);
        EXPECT_EQ(Page(), page);
        // The first machine of a page has the index page * kMachinesPerPage, so finding it at
        // offset 0 shows that the page has come to rest, not just that the number changed.
        EXPECT_EQ(PageOffset(Lobby(), page * kMachinesPerPage), 0);
    }
    EXPECT_FALSE(stage::Offers("arrow_right"));

    // One hold of 70 frames crosses all the pages from 9 back to 0, where a press turns one. The
    // page is read at once, with no frames to settle.
    Game().Hold({42, 384}, 70);
    EXPECT_EQ(Page(), 0);
    ASSERT_TRUE(Game().Press("arrow_right"));
    Game().Hold({982, 384}, 70);
    Game().Frames(kSecond);
    EXPECT_EQ(Page(), 9);
}

TEST_F(LobbyMachines, ADragReleasedBeyondTheFirstPageSnapsBack) {
    StartAtSlots();
    // The touches are sent one by one so that the offset can be read while the finger is still
    // down.
    engine::Input& finger = engine::Input::shared();
    finger.touchBegan({500, 384});
    finger.touchMoved({300, 384});
    // The page follows the finger point for point: 500 to 300 gives -200. Moving on to 800 then
    // pulls it 300 points the other way, where there is no page before the first.
    EXPECT_EQ(PageOffset(Lobby(), 0), -200);
    finger.touchMoved({800, 384});
    finger.touchEnded({800, 384});
    EXPECT_EQ(PageOffset(Lobby(), 0), 0);

    // With this time at zero the reminder is long overdue, so its btn_x appearing shows that the
    // release really ended the scrolling.
    g_dwSelfPromoPopupTime = 0; // a reminder waits while the pages scroll
    EXPECT_TRUE(Game().Until([] { return stage::Offers("btn_x"); }));
}

TEST_F(LobbyMachines, BuildingStopsAtAMissingPictureAndTheRestStillPlays) {
    namespace fs = std::filesystem;

    m_expectsMissingFiles = true;
    StartAtDoors();
    // The pictures are copied next to the test's documents, so that two can be deleted without
    // touching the real ones. g_szAppImageResDir then points the game at the copy.
    const fs::path images = m_documents.Path("../images");
    fs::copy(fs::path(CJovFile::GetFileWithResPath(AppImage("ui_machine.png").c_str())).parent_path(), images,
             fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(images / "logos/machine_logo_kq.png") && fs::remove(images / "ui_xp_bar_mid.png"));
    std::strcpy(g_szAppImageResDir, images.c_str());

    EnterMiddleDoor();
    // The unfinished screen offers no buttons at all, so the way out is the back key. Machine 1
    // got its page before building stopped; machine 2 did not.
    EXPECT_THAT(stage::Buttons(), testing::IsEmpty());
    EXPECT_EQ(PageOffset(Lobby(), kKobbel), 0);
    EXPECT_EQ(PageOffset(Lobby(), kKobbel + 1), -1);
    Game().Back();
    ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    EnterMiddleDoor();
    TapMachine(0);
    EXPECT_TRUE(Reaches(kMenuState_LoadGameSndWait));
}

TEST_F(LobbyMachines, TheUnlockBoxSpendsACreditOnlyWhenOkayed) {
    Launch();
    // StartAtDoors would be too late here, since the credits are to be there before the lobby's
    // doors are reached.
    ASSERT_TRUE(Game().Until([] { return g_bSafeToSaveData; }));
    g_nNumMachinesToUnlock = 2;
    DismissSpecialSale();
    ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    EnterMiddleDoor();

    // A failed ASSERT inside this lambda returns from the lambda alone, and the test carries on
    // with its next line.
    const auto answer = [&](int index, const char* button) {
        TapMachine(index);
        ASSERT_TRUE(Game().Press(button));
        ASSERT_TRUE(Reaches(kMenuState_GamesMenu));
    };
    // Two credits are traced here: btn_back keeps both, the first btn_okay leaves one and the sign
    // stays up, the second leaves none and the sign goes. After that a locked machine answers with
    // its level.
    answer(4, "btn_back");
    EXPECT_TRUE(g_sGameInfo[4].locked);
    answer(4, "btn_okay");
    EXPECT_FALSE(g_sGameInfo[4].locked);
    EXPECT_TRUE(stage::Shows("UNLOCK A MACHINE"));
    answer(5, "btn_okay");
    EXPECT_EQ(g_nNumMachinesToUnlock, 0);
    EXPECT_FALSE(stage::Shows("UNLOCK A MACHINE"));
    TapMachine(2);
    EXPECT_TRUE(stage::Shows("NEED LEVEL"));
}

// It says how far a locked machine is, for four seconds, and fades in the last of them.
TEST_F(LobbyMachines, TheLevelNoticeStaysFourSecondsAndFadesInTheLast) {
    StartAtSlots();
    // A hidden or absent notice counts as opacity 0, so the checks below can treat both as gone.
    const auto notice = [] {
        for (const engine::Node* child : Lobby().children()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (label && label->text().starts_with("NEED LEVEL"))
                return label->isVisible() ? label->opacity() : 0;
        }
        return 0;
    };

    TapMachine(2);
    Game().Frames(2 * kSecond);
    // Without the restart the notice would be gone by the next check, 4.5 seconds after the first
    // tap. Counted from the second tap the checks fall at 2.5 seconds (opaque), 3.5 (about half
    // faded) and just past 4 (gone).
    TapMachine(2); // the same machine again: the notice starts over
    Game().Frames(2 * kSecond + kSecond / 2);
    EXPECT_EQ(notice(), engine::kOpaque);
    Game().Frames(kSecond);
    EXPECT_GT(notice(), 64);
    EXPECT_LT(notice(), 192);
    Game().Frames(kSecond / 2 + 2);
    EXPECT_EQ(notice(), 0);
    EXPECT_FALSE(stage::Shows("NEED LEVEL"));
}

TEST_F(LobbyMachines, ATitleIsShownAndLoggedAsItIsWritten) {
    Launch();
    ASSERT_TRUE(Game().Until([] { return g_bSafeToSaveData; }));
    g_nNumMachinesToUnlock = 1;
    // The percent signs would be read as conversions if the title were ever used as a format
    // string. It must come through unchanged, except that the log writes underscores for spaces.
    g_sGameInfo[4].title = "Wild 100%s %n%x";
    DismissSpecialSale();
    ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    EnterMiddleDoor();

    CFakeHost host;
    TapMachine(4);
    EXPECT_TRUE(stage::Shows("Unlock Wild 100%s %n%x?"));
    ASSERT_TRUE(Game().Press("btn_okay"));
    EXPECT_THAT(host.TakeCalls(),
                testing::IsSupersetOf({"JovLibHelper.LogEvent(Wild_100%s_%n%x)",
                                       "JovLibHelper.LogEventWithParam(UserUnlockedGame, UserUnlockedGame, "
                                       "Wild_100%s_%n%x)"}));
}

TEST_F(LobbyMachines, TheWandTakesTheLockOffAMachineInTheBottomRow) {
    StartAtDoors();
    // Clearing locked alone leaves lockShown set, which is the state the wand is for.
    // EnterMiddleDoor is not used below because it waits for kMenuState_GamesMenu, and the
    // unlocking comes first.
    g_sGameInfo[2].locked = g_sGameInfo[11].locked = false;
    Game().Tap(kMiddleDoor);
    ASSERT_TRUE(Reaches(kMenuState_UnlockMachine));
    // Of the two machines, the one on the later page gets the wand. Machine 2 has lost its lock
    // without a wave by then, while machine 11 keeps it until the wand is done.
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(g_sGameInfo[2].lockShown);
    EXPECT_TRUE(g_sGameInfo[11].lockShown);

    // The wand waves over the machine's column.
    ASSERT_TRUE(Game().Until([] { return FindWand() != nullptr; }, kSecond));
    // Dividing by the scale turns the screen position back into layout units, and rounding removes
    // the float error.
    EXPECT_EQ(std::round(FindWand()->position().x / JovLib::g_fPosScaleX), 770);

    ASSERT_TRUE(Reaches(kMenuState_GamesMenu, 3 * kSecond));
    EXPECT_FALSE(g_sGameInfo[11].lockShown);
}

TEST_F(LobbyMachines, AFreshDownloadLosesItsOldRemovalMark) {
    StartAtSlots();
    sGameInfo& game = g_sGameInfo[kKobbel];
    game.locked = game.lockShown = false;
    // The mark is set by hand, as if the machine had been picked for removal before it was
    // downloaded again.
    game.needsRemoval = true;
    TapMachine(kKobbel);
    Game().Back();
    ASSERT_TRUE(Reaches(kMenuState_LoadGameSndWait));
    EXPECT_TRUE(game.installed);
    EXPECT_FALSE(game.needsRemoval);
}

TEST_F(LobbyMachines, TheSpaceSaverKeepsTheTenPlayedLast) {
    Launch();
    ASSERT_TRUE(Reaches(kMenuState_ShowFirstTimeSale));
    // The folder is made along with the flag, because the checks at the end ask for both installed
    // and IsOnDevice.
    const auto install = [](sGameInfo& game, std::uint64_t idleSeconds) {
        std::filesystem::create_directories(GetGameDownloadFolder(game.code));
        game.installed = true;
        game.lastPlayTime = GetTimeInSeconds() - idleSeconds;
    };
    // Rows 1 to 10 were played 101 to 110 seconds ago and the poker machine 5000 seconds ago, so
    // the poker machine is the eleventh and has to go.
    for (int row = 1; row <= 10; ++row)
        install(g_sGameInfo[row], 100 + row);
    install(g_sPokerGameInfo[1], 5000);

    g_bEnableSpaceSaver = false;
    // With the setting off, nothing is marked, however long a machine has been idle.
    ChooseMachinesToRemove(GetTimeInSeconds());
    EXPECT_FALSE(g_sPokerGameInfo[1].needsRemoval);

    g_bEnableSpaceSaver = true;
    DismissSpecialSale();
    ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    EXPECT_FALSE(g_sPokerGameInfo[1].installed || IsOnDevice(g_sPokerGameInfo[1]));
    // Row 0 stays too, although the test gave it no play time: the built-in machine does not use
    // up one of the ten places.
    for (int row = 0; row <= 10; ++row)
        EXPECT_TRUE(g_sGameInfo[row].installed && IsOnDevice(g_sGameInfo[row])) << row;
}
