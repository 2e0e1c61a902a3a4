// Every slot machine of GetSlotMachines(), played from its baked package.
#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "framework/slots/JovMathModel.h"
#include "framework/slots/JovReels.h"
#include "game/GameState.h"
#include "machines/SlotMachines.h"
#include "shell/SceneFactory.h"
#include "state/Globals.h"
#include "tests/play/PlayTest.h"
#include "tests/play/machines/BonusPlayer.h"

namespace {

constexpr int kBonusSeeds = 24;
constexpr int kPlayerLevel = 100;
constexpr int kLongestCountUp = 5 * 60 * 60;

// Its bonus pays a total that no real model gives.
class CStingyModel final : public CJovMathModel {
public:
    explicit CStingyModel(int total) : m_total(total) {
        for (int symbols = 3; symbols <= kSlotReels; ++symbols)
            SetBonusInfo(symbols, 1, nullptr, nullptr);
    }

    int GetBonusWin(int, int level, int) override { return level == 1 ? m_total : 0; }

private:
    int m_total;
};

// While it lives, none of the machine's pictures and sheets can be found.
class CLostArt {
public:
    CLostArt() {
        JovStrCopy(g_szGameImageResDir, "lost");
        JovStrCopy(g_szGameSheetResDir, "lost");
    }
    ~CLostArt() {
        JovStrCopy(g_szGameImageResDir, m_images);
        JovStrCopy(g_szGameSheetResDir, m_sheets);
    }

private:
    const std::string m_images = g_szGameImageResDir;
    const std::string m_sheets = g_szGameSheetResDir;
};

class Machine : public CPlayTest, public testing::WithParamInterface<const SMachineInfo*> {
protected:
    void SetUp() override {
        Launch();
        ASSERT_TRUE(Game().Open(Info().gameScene)) << Game().Error();
        ASSERT_TRUE(Game().UntilState(kState_Idle));
    }

    const SMachineInfo& Info() const { return *GetParam(); }
};

class MachineBonus : public Machine {
protected:
    // From the idle reels into the bonus. The seed also picks the count of bonus symbols and where the reels stand.
    void Enter(unsigned seed) {
        g_nExperience = GetExperienceForLevel(kPlayerLevel) * kHundredths; // far from the next level-up
        JovSeedRandom(seed);
        for (int reel = 0; reel < kSlotReels; ++reel)
            JovLib::g_pReels->SetReelStop(reel, 1 + static_cast<int>(seed + reel) % 9);
        m_stops = JovLib::g_pReels->GetStops();
        m_credits = g_nCreditsAvailable;
        const int symbols = Info().HasWildReel() ? 3 : 3 + static_cast<int>(seed % 3); // a wild reel has no longer line
        ASSERT_TRUE(Game().Bonus(symbols)) << Game().Error();
        m_play.emplace(Game(), dynamic_cast<CBonusScreen&>(*CScreen::Running()), seed);
    }

    void PlayToOutro() {
        FindBonusPlayer(Info().code)(*m_play);
        ASSERT_TRUE(Game().Until([&] { return m_play->Bonus().Phase() == CBonusScreen::kPhase_Outro; }));
        EXPECT_EQ(g_nBonusTotal, m_play->Award());
        EXPECT_TRUE(stage::Shows(" = " + FormatCredits(Win())));
        EXPECT_EQ(g_nCreditsAvailable, m_credits);
    }

    void ExpectPaidOnce() {
        ASSERT_TRUE(Game().UntilScreen(Info().gameScene));
        const auto atRest = [] { return stage::State() == kState_Idle || stage::State() == kState_CycleWins; };
        ASSERT_TRUE(Game().Until(atRest, kLongestCountUp)) << "stuck in state " << stage::State();
        EXPECT_EQ(g_nCreditsAvailable, m_credits + Win());
        EXPECT_EQ(JovLib::g_pReels->GetStops(), m_stops);
        m_play.reset();
    }

    void ExpectPaidInTheLobby() {
        ASSERT_TRUE(Game().UntilScreen(kScene_Lobby));
        EXPECT_EQ(g_nCreditsAvailable, m_credits + Win());
        EXPECT_FALSE(g_bFromBonus);
        m_play.reset();
    }

private:
    std::uint64_t Win() const { return m_play->Award() * g_nCreditsPerLine; }

    std::optional<CBonusPlay> m_play;
    JovPerReel m_stops{};
    std::uint64_t m_credits = 0;
};

std::vector<const SMachineInfo*> MachinesWithBonus() {
    std::vector<const SMachineInfo*> machines(GetSlotMachines().begin(), GetSlotMachines().end());
    std::erase_if(machines, [](const SMachineInfo* machine) { return !machine->bonus; });
    return machines;
}

std::string CodeOf(const testing::TestParamInfo<const SMachineInfo*>& info) {
    return info.param->code;
}

} // namespace

// CPlayTest fails a case that leaves any file missing.
TEST_P(Machine, ShowsItsThreeScreens) {
    EXPECT_EQ(g_pCurrentMathModel, *Info().model);
    EXPECT_EQ(std::ssize(Info().symbols), g_pCurrentMathModel->GetNumBaseSymbols());
    EXPECT_STRCASEEQ(GetCurrentGameInfo()->code, Info().code);

    ASSERT_TRUE(Game().Open(Info().HelpScene())) << Game().Error();
    for (int page = 0; page < 3 + Info().help.ownPages; ++page)
        ASSERT_TRUE(Game().Press("next"));
    ASSERT_TRUE(Game().Press("back"));
    ASSERT_TRUE(Game().UntilScreen(Info().gameScene));

    ASSERT_TRUE(IsSceneRegistered(Info().BonusScene()));
    EXPECT_NE(SceneClassFactory(Info().BonusScene()), nullptr);
    EXPECT_EQ(Info().bonus != nullptr, g_pCurrentMathModel->GetBonusRoundCount(3) > 0);
}

TEST_P(MachineBonus, ShowsItsAwardAndPaysItOnce) {
    for (unsigned seed = 1; seed <= kBonusSeeds && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        ASSERT_NO_FATAL_FAILURE(Enter(seed));
        Game().Back(); // the bonus game takes no notice
        EXPECT_GT(g_nBonusTotal, 0u);
        ASSERT_NO_FATAL_FAILURE(PlayToOutro());
        ExpectPaidOnce();
    }
}

// On one line, so that the award of a wild reel, which counts every line, is as small.
TEST_P(MachineBonus, EndsAndPaysATinyTotal) {
    g_nNumLines = 1;
    for (int total : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(testing::Message() << "total " << total);
        CStingyModel model(total);
        g_pCurrentMathModel = &model; // until the game screen is built again
        Enter(total);
        if (!HasFailure())
            PlayToOutro();
        g_pCurrentMathModel = *Info().model;
        ASSERT_FALSE(HasFailure());
        ExpectPaidOnce();
    }
}

TEST_P(MachineBonus, EndsAndPaysWithoutItsArt) {
    m_expectsMissingFiles = true;
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    {
        const CLostArt lost;
        ASSERT_NO_FATAL_FAILURE(PlayToOutro());
    }
    ExpectPaidOnce();
}

// Its own art is lost for good, so the reels cannot be built again: the lobby follows, and the win is paid there.
TEST_P(MachineBonus, PaysOnceInTheLobbyWhenItsGameCannotBeBuiltAgain) {
    m_expectsMissingFiles = true;
    ASSERT_NO_FATAL_FAILURE(Enter(1));
    const CLostArt lost;
    ASSERT_NO_FATAL_FAILURE(PlayToOutro());
    ExpectPaidInTheLobby();
}

INSTANTIATE_TEST_SUITE_P(All, Machine, testing::ValuesIn(GetSlotMachines().begin(), GetSlotMachines().end()), CodeOf);
INSTANTIATE_TEST_SUITE_P(All, MachineBonus, testing::ValuesIn(MachinesWithBonus()), CodeOf);
