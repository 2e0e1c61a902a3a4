// From the lobby's doors to a first game of poker and of keno.
#include "tests/play/lobby/LobbyTest.h"

namespace {

// Takes a player from the doors into a lobby, for the keno and poker tests alike.
class TableDoors : public CLobbyTest {
protected:
    void EnterLobby(eLobby lobby) {
        StartAtDoors();
        // Cleared before the lobby is entered, so that no poker machine is shut to a new player.
        for (sGameInfo& game : g_sPokerGameInfo)
            game.locked = game.lockShown = false;
        // Each tap turns the doors by one, so a lobby's enum value is the number of taps it needs;
        // the frames let one turn finish before the next.
        for (int turn = 0; turn < lobby; ++turn) {
            Game().Tap({896, 384});
            Game().Frames(2 * kSecond);
        }
        EnterMiddleDoor();
        ASSERT_EQ(g_nCurrentLobby, lobby);
    }

    // Counts on a player who starts with no experience, so a gain of any size will do.
    bool EarnsExperience() {
        return Game().Until([] { return g_nExperience > 0; });
    }
};

class PokerDoor : public TableDoors, public testing::WithParamInterface<int> {};

} // namespace

TEST_F(TableDoors, ANewPlayerPlaysKeno) {
    EnterLobby(kLobby_Keno);
    TapMachine(0);
    ASSERT_TRUE(Game().UntilScreen(kScene_DorrimawGame));
    ASSERT_TRUE(PressWhenOffered("quickpick") && PressWhenOffered("btn_play"));
    EXPECT_TRUE(EarnsExperience());
}

TEST_P(PokerDoor, AMachineIsDownloadedAndPlayed) {
    const sGameInfo& machine = g_sPokerGameInfo[GetParam()];
    EnterLobby(kLobby_Poker);
    TapMachine(GetParam());
    ASSERT_TRUE(Game().UntilScreen(machine.gameScene));
    ASSERT_TRUE(PressWhenOffered("deal") && PressWhenOffered("draw"));
    EXPECT_TRUE(EarnsExperience());
}

INSTANTIATE_TEST_SUITE_P(Both, PokerDoor, testing::Range(0, kNumPokerGames));
