// A monkey plays every machine and the lobby. ZENDARA_MONKEY_ROUNDS makes the run longer and ZENDARA_MONKEY_SEED
// makes it another one.
#include "tests/play/monkey/Monkey.h"
#include "tests/play/PlayTest.h"
#include "tests/play/monkey/FlakyCloud.h"

#include "framework/slots/JovMathModel.h"
#include "game/GameState.h"
#include "state/Globals.h"
#include "tests/support/Environment.h"

namespace {

constexpr int kFramesPerVisit = 2000;
// The shares split the machines without overlap, because each share steps over kShares machines at
// a time.
constexpr int kShares = 6;
constexpr std::time_t kFirstDay = 1'586'000'000; // in April 2020, just before the first holiday sale
constexpr int kLongestAbsence = 30 * 60 * 60;

// Each case takes its share of the machines, on a screen of one of three sizes.
class Monkey : public CPlayTest, public testing::WithParamInterface<int> {
protected:
    // The cloud's clock is set before Launch, so that the game starts at m_now. The monkey is made
    // last because it holds a reference to the driver that Launch answers.
    void SetUp() override {
        constexpr std::pair<int, int> kSizes[] = {{1024, 768}, {1280, 800}, {800, 480}};
        SDriveOptions options{.seed = m_seed};
        // Shares 0 and 3 get the first size, 1 and 4 the second, 2 and 5 the third.
        std::tie(options.game.width, options.game.height) = kSizes[GetParam() % std::size(kSizes)];
        options.game.cloudUrl = m_cloud.GetUrl();
        m_cloud.SetClock(m_now);
        m_monkey.emplace(Launch(options), m_seed);
    }

    // Rich and poor, new and seasoned players meet different windows.
    void DrawFortunes() {
        // 400'000 stands here twice, so it comes up in two draws out of five.
        constexpr std::uint64_t kBalances[] = {0, 5'000, 400'000, 400'000, 90'000'000};
        g_nCreditsAvailable = kBalances[m_monkey->Below(std::size(kBalances))];
        g_nExperience += m_monkey->Below(200'000);
        // Every other draw or so ends one hundredth short of the next level, so that a small gain
        // reaches it. At kMaxLevel there is no next level to ask for.
        if (m_monkey->Below(2) && GetLevel() < kMaxLevel)
            g_nExperience = GetExperienceForLevel(GetLevel() + 1) * kHundredths - 1;
        g_nNumWandsOwned = m_monkey->Below(3);
        g_nNumMachinesToUnlock = m_monkey->Below(2);
        for (sGameInfo& game : g_sGameInfo)
            game.locked = game.lockShown = !game.builtIn && m_monkey->Below(3) == 0;
    }

    // Hours go by between visits, so that daily gifts, reminders and holiday sales come round.
    void LetTimePass() {
        m_now += m_monkey->Below(kLongestAbsence);
        // m_now sums the absences alone. The time played is added afresh from the frame count, so
        // it isn't counted twice.
        m_cloud.SetClock(m_now + static_cast<std::time_t>(Game().Frame() * CDriver::kFrameSeconds));
    }

    void Visit(int gameScreen) {
        LetTimePass();
        DrawFortunes();
        ASSERT_TRUE(Game().Open(gameScreen)) << Game().Error();
        // A draw of 3, 4 or 5 may start a bonus; 0 to 2 leave the machine as it opened.
        const int symbols = m_monkey->Below(6);
        if (stage::IsSlotScreen() && symbols >= 3 && g_pCurrentMathModel->GetBonusRoundCount(symbols) > 0 &&
            Game().UntilState(kState_Idle, 60))
            Game().Bonus(symbols);
        m_monkey->Play(kFramesPerVisit);

        const auto atRest = [] {
            return stage::Screen() == kScene_Lobby || stage::State() == kState_Idle ||
                   stage::State() == kState_CycleWins;
        };
        // Taps alone must bring the game to rest here, before FindLobby may use the back key.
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

    // Seed 1 gives the shares 6 to 11 and seed 2 gives them 12 to 17, so neighbouring runs have no
    // seed in common. It is declared ahead of m_cloud, which is built from it.
    const unsigned m_seed = FromEnvironment("ZENDARA_MONKEY_SEED", 1) * kShares + GetParam();
    std::time_t m_now = kFirstDay;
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
            // An ASSERT inside Visit leaves just that function, so the failure is looked for again
            // here to end the test.
            ASSERT_FALSE(HasFailure());
        }
    }
    std::cout << "The monkey played " << Game().Frame() << " frames, and came upon:\n";
    for (const auto& [sight, times] : m_monkey->Sights())
        std::cout << "  " << sight << ": " << times << "\n";
}

INSTANTIATE_TEST_SUITE_P(Share, Monkey, testing::Range(0, kShares));
