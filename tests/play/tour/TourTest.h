// A player of the highest level, who walks from the lobby to any machine by touches.
#pragma once

#include "game/GameState.h"
#include "tests/play/lobby/LobbyTest.h"

struct SMachineSeat {
    int lobby;
    int position; // as the lobby shows them

    // The position leads through g_nGameOrder to the entry in the lobby's list. The reference is
    // to the game's own entry, so changes made through it count.
    sGameInfo& Info() const { return GetGameInfo(lobby)[g_nGameOrder[position]]; }
};

// Every `shares`th machine of all lobbies.
inline std::vector<SMachineSeat> ShareOfMachines(int share, int shares) {
    std::vector<SMachineSeat> seats;
    // The count runs on from lobby to lobby: of 4 shares, share 1 takes the second, sixth and
    // tenth machine. Share 0 of 1 is all of them.
    for (int lobby = 0, count = 0; lobby < kNumLobbies; ++lobby) {
        for (int position = 0; position < GetMaxGameEntries(lobby); ++position) {
            if (count++ % shares == share)
                seats.push_back({lobby, position});
        }
    }
    return seats;
}

class CTourTest : public CLobbyTest {
protected:
    static constexpr std::uint64_t kBalance = 100'000'000;
    static constexpr int kLongestPlay = 10 * 60 * kSecond;

    void SetUp() override {
        Launch();
        ASSERT_TRUE(Game().Until([] { return g_bSafeToSaveData; }));
        g_nCreditsAvailable = kBalance;
        g_nExperience = GetExperienceForLevel(kMaxLevel) * kHundredths;
        // One unlock for each machine, so that WalkTo can open any locked one.
        g_nNumMachinesToUnlock = static_cast<int>(ShareOfMachines(0, 1).size());
        ASSERT_TRUE(SettlesInLobby());
    }

    // Free plays still to come mean that the game will go on by itself, so that isn't rest.
    static bool IsAtRest() {
        return IsMachineScene(stage::Screen()) && g_nRespinsToAward == 0 &&
               (stage::State() == kState_Idle || stage::State() == kState_CycleWins);
    }

    static testing::AssertionResult Stuck() {
        return testing::AssertionFailure() << "on screen " << stage::Screen() << " in state " << stage::State();
    }

    // Closes the offers that the lobby opens with.
    testing::AssertionResult SettlesInLobby() {
        const bool settled = Game().Until([this] {
            if (stage::Screen() != kScene_Lobby)
                return false;
            SilenceReminders();
            // A press that finds an offer closes it and answers true, so the wait goes on until a
            // try finds none and a menu is up.
            return !Game().Press("btn_x") &&
                   (stage::State() == kMenuState_MainLobby || stage::State() == kMenuState_GamesMenu);
        });
        return settled ? testing::AssertionSuccess() : Stuck();
    }

    // To the machine's page, unlocking the machine if need be.
    void WalkTo(SMachineSeat seat) {
        if (g_nCurrentLobby != seat.lobby) {
            ASSERT_NO_FATAL_FAILURE(ChangeLobby(seat.lobby));
        }
        // The difference is signed: 2 means two presses to the right, -1 one to the left, and 0
        // ends the loop. The second's wait lets the page turn before it is read again.
        while (const int pages = seat.position / kMachinesPerPage - g_nCurrentPages[seat.lobby]) {
            ASSERT_TRUE(Game().Press(pages > 0 ? "arrow_right" : "arrow_left"));
            Game().Frames(kSecond);
        }
        if (seat.Info().locked) {
            TapMachine(seat.position);
            ASSERT_TRUE(PressWhenOffered("btn_okay"));
            ASSERT_TRUE(SettlesInLobby());
        }
    }

    // Spins, deals or draws balls, goes along with whatever follows, and taps about in a bonus game.
    testing::AssertionResult PlaysOnce() {
        Game().Press("quickpick");
        Game().Frames(2);
        if (!PressAnyOf({"btn_spin", "btn_deal", "btn_play"}))
            return Stuck();
        Game().Frames(2);
        // The game must have left its rest first, or GoOnUntil would be done at once without a
        // play.
        return !IsAtRest() && GoOnUntil(IsAtRest) ? testing::AssertionSuccess() : Stuck();
    }

    bool GoOnUntil(const std::function<bool()>& done) {
        constexpr int kFramesPerTurn = 10;
        for (int turn = 0; turn < kLongestPlay / kFramesPerTurn; ++turn) {
            if (Game().Until(done, kFramesPerTurn))
                return true;
            // The remainders scatter the taps over x from 30 to 996 and y from 90 to 660. Turn 8
            // taps at 159, 231.
            if (!PressAnyOf({"btn_draw", "btn_bonus", "btn_start", "btn_collect", "btn_okay", "window_back"}))
                Game().Tap({static_cast<float>(30 + turn * 137 % 967), static_cast<float>(90 + turn * 89 % 571)});
        }
        return false;
    }

private:
    bool PressAnyOf(std::initializer_list<const char*> buttons) {
        // The search stops at the first button that can be pressed, so the order of the list is
        // the order of preference.
        return std::ranges::any_of(buttons, [this](const char* button) { return Game().Press(button); });
    }

    void ChangeLobby(int lobby) {
        // A value below kLobby_Slots is raised to it, as the door to count from.
        const int from = std::max<int>(g_nCurrentLobby, kLobby_Slots);
        if (g_nCurrentLobby != kLobby_Doors) {
            Game().Back();
            ASSERT_TRUE(SettlesInLobby());
        }
        // The doors are turned one way and wrap round: with three lobbies, going from 2 to 1 takes
        // two taps, by way of 0.
        for (int door = from; door != lobby; door = (door + 1) % kNumLobbies) {
            Game().Tap({896, 384});
            Game().Frames(2 * kSecond);
        }
        Game().Tap(kMiddleDoor);
        ASSERT_TRUE(Reaches(kMenuState_GamesMenu));
        ASSERT_EQ(g_nCurrentLobby, lobby);
    }
};
