// A monkey plays every machine and the lobby. ZENDARA_MONKEY_ROUNDS makes the run longer and ZENDARA_MONKEY_SEED
// makes it another one.
#include "Monkey.h"
#include "../PlayTest.h"
#include "FlakyCloud.h"

#include "framework/slots/JovMathModel.h"
#include "game/GameState.h"
#include "state/Globals.h"

namespace {

constexpr int kScreensPerMachine = 3;
constexpr int kFramesPerVisit = 2000;
constexpr int kShares = 6;

unsigned FromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return ParseNumber<unsigned>(text ? text : "").value_or(fallback);
}

// Each case takes its share of the machines, on a screen of one of three sizes.
class Monkey : public CPlayTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        constexpr std::pair<int, int> kSizes[] = {{1024, 768}, {1280, 800}, {800, 480}};
        SDriveOptions options{.seed = m_seed};
        std::tie(options.game.width, options.game.height) = kSizes[GetParam() % std::size(kSizes)];
        options.game.cloudUrl = m_cloud.GetUrl();
        m_monkey.emplace(Launch(options), m_seed);
    }

    // Rich and poor, new and seasoned players meet different windows.
    void DrawFortunes() {
        constexpr std::uint64_t kBalances[] = {0, 5'000, 400'000, 400'000, 90'000'000};
        g_nCreditsAvailable = kBalances[m_monkey->Below(std::size(kBalances))];
        g_nExperience += m_monkey->Below(200'000);
        g_nNumWandsOwned = m_monkey->Below(3);
    }

    void Visit(int gameScreen) {
        DrawFortunes();
        ASSERT_TRUE(Game().Open(gameScreen)) << Game().Error();
        const int symbols = m_monkey->Below(6);
        if (stage::IsSlotScreen() && symbols >= 3 && g_pCurrentMathModel->GetBonusRoundCount(symbols) > 0 &&
            Game().UntilState(kState_Idle, 60))
            Game().Bonus(symbols);
        m_monkey->Play(kFramesPerVisit);

        const auto atRest = [] {
            return stage::Screen() == kScene_Lobby || stage::State() == kState_Idle ||
                   stage::State() == kState_CycleWins;
        };
        ASSERT_TRUE(m_monkey->TapUntil(atRest)) << Where();
        if (Game().Frame() % 8 == 0) {
            ASSERT_TRUE(Game().Picture()) << Game().Error();
        }
        ASSERT_TRUE(m_monkey->FindLobby()) << Where();
        m_monkey->Play(kFramesPerVisit / 2);
        ASSERT_TRUE(m_monkey->FindLobby()) << Where();
    }

    static std::string Where() {
        return "stuck on screen " + std::to_string(stage::Screen()) + " in state " + std::to_string(stage::State());
    }

    const unsigned m_seed = FromEnvironment("ZENDARA_MONKEY_SEED", 1) * kShares + GetParam();
    CFlakyCloud m_cloud{m_seed};
    std::optional<CMonkey> m_monkey;
};

} // namespace

TEST_P(Monkey, BreaksNothingAndIsNeverTrapped) {
    for (unsigned round = FromEnvironment("ZENDARA_MONKEY_ROUNDS", 1); round > 0; --round) {
        for (int screen = GetParam() * kScreensPerMachine; screen < kScene_Lobby;
             screen += kShares * kScreensPerMachine) {
            SCOPED_TRACE(testing::Message() << "screen " << screen << ", from frame " << Game().Frame());
            Visit(screen);
            ASSERT_FALSE(HasFailure());
        }
    }
    std::cout << "The monkey played " << Game().Frame() << " frames.\n";
}

INSTANTIATE_TEST_SUITE_P(Share, Monkey, testing::Range(0, kShares));
