// A new player's first visit, by touches alone, from an empty data folder.
#include "framework/core/JovString.h"
#include "game/GameState.h"
#include "lobby/menu/SpaceSaver.h"
#include "platform/engine/Director.h"
#include "tests/play/lobby/LobbyTest.h"

#include <rapidjson/document.h>

namespace {

constexpr int kMaldoravi = 0;
constexpr int kKobbel = 1;

class NewPlayer : public CLobbyTest {
protected:
    // The games menu must be showing. Waiting for the idle state as well covers the time the
    // machine takes to get ready.
    void OpenMachine(int index) {
        TapMachine(index);
        ASSERT_TRUE(Game().UntilScreen(g_sGameInfo[index].gameScene));
        ASSERT_TRUE(Game().UntilState(kState_Idle));
    }

    // Spins, goes along with whatever window opens, and taps about in a bonus game or round.
    void PlayUntil(const std::function<bool()>& done) {
        // Tried in this order until a press is taken, so going back comes last.
        constexpr std::array kWaysOn = {"btn_bonus", "btn_start", "btn_collect", "btn_okay", "window_back"};
        const auto press = [&](const char* button) { return Game().Press(button); };
        // 5000 turns of 20 frames are about 28 minutes of play at 60 frames a second; a goal not
        // met by then fails the test.
        for (int turn = 0; turn < 5000; ++turn) {
            if (stage::State() == kState_Idle) {
                // Asked only in the idle state, so the caller gets the machine back with no spin
                // under way.
                if (done())
                    return;
                press("btn_spin");
            } else if (!std::ranges::any_of(kWaysOn, press)) {
                // Spreads the taps over x from 100 to 923 and y from 150 to 599, the same way in
                // each run: turn 7 gives 100 + 959 % 824 = 235 and 150 + 623 % 450 = 323.
                Game().Tap({static_cast<float>(100 + turn * 137 % 824), static_cast<float>(150 + turn * 89 % 450)});
            }
            Game().Frames(20);
        }
        FAIL() << "on screen " << stage::Screen() << " in state " << stage::State();
    }

    void GoBackTo(eMenuState state) {
        Game().Back();
        ASSERT_TRUE(Reaches(state));
    }

    void CollectCoinBonus() {
        const std::uint64_t before = g_nCreditsAvailable;
        ASSERT_TRUE(Game().Press("coinbonus"));
        EXPECT_EQ(g_nCreditsAvailable, before + 200000);
        EXPECT_TRUE(stage::Shows(FormatCredits(g_nCreditsAvailable, false)));
        EXPECT_FALSE(stage::Offers("coinbonus"));
    }

    void SpinTheWheel() {
        const std::uint64_t before = g_nCreditsAvailable;
        ASSERT_TRUE(Game().Press("dailybonus"));
        ASSERT_TRUE(PressWhenOffered("free_spin"));
        // Waits for the countdown to the next spin, so that the balance is read after the wheel
        // has paid.
        ASSERT_TRUE(Game().Until([] { return stage::Shows("Next SPIN in"); }));
        EXPECT_GT(g_nCreditsAvailable, before);
        Game().Back();
        DismissSpecialSale(); // playing a machine has brought it back
        ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    }

    void BuyCoins() {
        const std::uint64_t before = g_nCreditsAvailable;
        for (const char* button : {"btn_buy", "store_coins", "store_coin1", "store_buy"})
            ASSERT_TRUE(PressWhenOffered(button)) << button;
        ASSERT_TRUE(Game().Until([=] { return g_nCreditsAvailable > before; }));
        // Leaves open how many windows follow a purchase: up to five are closed, and a press that
        // finds no button is ignored.
        for (int press = 0; press < 5 && stage::Screen() != kScene_Lobby; ++press) {
            Game().Frames(2 * kSecond);
            Game().Press("window_back");
        }
        ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    }

    void Quit() {
        Game().Back();
        EXPECT_TRUE(engine::Director::shared().hasEnded());
        // Drops the game without a save, so what Relaunch reports is what the game had stored by
        // itself. It also frees the data folder for the second process.
        Shutdown();
    }

    // Launches the game again, offline and as a process of its own, and answers its report on the script's last line.
    rapidjson::Document Relaunch(const std::string& script) {
        m_documents.Write("../script", script);
        // The quotes keep paths with spaces whole; a path must not contain a single quote itself.
        const std::string command = JovFormat("'%s' --offline --data '%s' < '%s'", ZENDARA_DRIVE, m_dataFolder.c_str(),
                                              m_documents.Path("../script").c_str());
        FILE* answers = popen(command.c_str(), "r");
        rapidjson::Document answer;
        // The answers come as one JSON object a line. They are parsed into the same document, so
        // the last one is returned; without an answer it stays null, which is why callers check
        // IsObject.
        for (char line[16384]; std::fgets(line, sizeof line, answers);)
            EXPECT_TRUE(answer.Parse(line)["ok"].GetBool()) << line;
        EXPECT_EQ(pclose(answers), 0);
        return answer;
    }
};

} // namespace

TEST_F(NewPlayer, PlaysCollectsBuysUnlocksDownloadsAndFindsItAllSaved) {
    // An ASSERT that fails in a helper leaves just the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(StartAtSlots());
    TapMachine(kKobbel);
    EXPECT_TRUE(stage::Shows("NEED LEVEL 3"));

    OpenMachine(kMaldoravi);
    PlayUntil([] { return g_nExperience > 0; });
    GoBackTo(kMenuState_GamesMenu);
    GoBackTo(kMenuState_MainLobby);
    ASSERT_NO_FATAL_FAILURE(CollectCoinBonus());
    ASSERT_NO_FATAL_FAILURE(SpinTheWheel());
    ASSERT_NO_FATAL_FAILURE(BuyCoins());

    EnterMiddleDoor();
    OpenMachine(kMaldoravi);
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return GetLevel() >= 3; }));
    GoBackTo(kMenuState_GamesMenu);
    EXPECT_TRUE(stage::Shows("UNLOCK A MACHINE"));

    TapMachine(kKobbel);
    EXPECT_TRUE(stage::Shows("Unlock Kobbel?"));
    ASSERT_TRUE(Game().Press("btn_okay"));
    ASSERT_TRUE(Reaches(kMenuState_GamesMenu));
    // Unlocking does not bring the files, so opening the machine next has to download it.
    EXPECT_FALSE(IsOnDevice(g_sGameInfo[kKobbel]));
    ASSERT_NO_FATAL_FAILURE(OpenMachine(kKobbel));

    GoBackTo(kMenuState_GamesMenu);
    GoBackTo(kMenuState_MainLobby);
    // Read after the return to the lobby and before Quit, to compare with what the second process
    // loads.
    const std::uint64_t credits = g_nCreditsAvailable;
    const std::uint64_t experience = g_nExperience;
    Quit();

    // Without a network, Kobbel opens only if it is still unlocked and on the device.
    const rapidjson::Document next =
        Relaunch(JovFormat("until state %d 3600\ntap 512 384\nuntil state %d 60\ntap 512 234\nuntil screen %d 3600\n",
                           kMenuState_MainLobby, kMenuState_GamesMenu, kScene_KobbelGame));
    ASSERT_TRUE(next.IsObject());
    EXPECT_EQ(next["credits"].GetUint64(), credits);
    EXPECT_EQ(next["experience"].GetUint64(), experience);
    EXPECT_EQ(next["level"].GetInt(), 3);
    EXPECT_TRUE(next["missing"].Empty());
}

TEST_F(NewPlayer, PlaysOfflineAndFindsItSaved) {
    ASSERT_NO_FATAL_FAILURE(StartAtSlots({.game = {.offline = true, .opensAddresses = false}}));
    // Has to work without a network, so this machine must already be on the device.
    OpenMachine(kMaldoravi);
    PlayUntil([] { return g_nExperience > 0; });
    GoBackTo(kMenuState_GamesMenu);
    GoBackTo(kMenuState_MainLobby);
    const std::uint64_t credits = g_nCreditsAvailable;
    const std::uint64_t experience = g_nExperience;
    Quit();

    // Reaching the lobby is enough: the answer to this one line already holds the loaded balance
    // and experience.
    const rapidjson::Document next = Relaunch(JovFormat("until screen %d 3600\n", kScene_Lobby));
    ASSERT_TRUE(next.IsObject());
    EXPECT_EQ(next["credits"].GetUint64(), credits);
    EXPECT_EQ(next["experience"].GetUint64(), experience);
}
