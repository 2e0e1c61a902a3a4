// With one file of a machine's package deleted or cut short, the player gets back to the lobby with the winnings.
// A sample of the files is tried; ZENDARA_DAMAGE_EVERY=1 tries them all.
#include "framework/core/JovLib.h"
#include "framework/slots/JovMathModel.h"
#include "game/slot/SlotBase.h"
#include "poker/PokerTamberlyn.h"
#include "tests/play/poker/PokerDeals.h"
#include "tests/play/tour/TourTest.h"
#include "tests/support/Environment.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kShares = 6;
// Files are counted twice, once for each harm, so an odd stride alternates between them: the 29th
// try is a deletion and the 58th a cut.
constexpr unsigned kSampleStride = 29;

enum class eHarm { kDeleted, kCutShort };

// The file is whole again afterwards.
class CDamage {
public:
    // The whole file is moved aside first, so both harms start from an absent file. A cut leaves
    // the first half, which for a file of one byte is nothing.
    CDamage(const fs::path& file, eHarm harm) : m_file(file), m_whole(file.string() + ".whole") {
        fs::rename(m_file, m_whole);
        if (harm == eHarm::kCutShort) {
            fs::copy_file(m_whole, m_file);
            fs::resize_file(m_file, fs::file_size(m_file) / 2);
        }
    }
    // The rename also replaces a shortened copy. It runs at the end of the scope, even when an
    // ASSERT leaves the function early.
    ~CDamage() { fs::rename(m_whole, m_file); }

private:
    const fs::path m_file;
    const fs::path m_whole;
};

class DamagedPackage : public CTourTest {
protected:
    DamagedPackage() { m_expectsMissingFiles = true; }

    // Answers the package's files, sorted.
    std::vector<fs::path> Download(SMachineSeat seat) {
        // m_seat is what the other helpers work on, so this comes before them. The machine is
        // entered once to fetch its package and left again, because Enter starts from the lobby.
        m_seat = seat;
        WalkTo(seat);
        EXPECT_TRUE(Enter());
        ExpectLobbyWith(g_nCreditsAvailable);
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(GetGameDownloadFolder(seat.Info().code))) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        // A directory is listed in no particular order, and the sample should be the same on every
        // run.
        std::ranges::sort(files);
        return files;
    }

    // False when the player is sent back to the lobby.
    bool Enter() {
        m_seat.Info().installed = true; // a new download would mend the damage
        m_seat.Info().needsRemoval = false;
        TapMachine(m_seat.position);
        // The lobby must be left first, or ComesToRest would take the lobby still on stage for the
        // result.
        EXPECT_TRUE(Game().Until([] { return stage::Screen() != kScene_Lobby; })) << Stuck().message();
        return ComesToRest();
    }

    bool ComesToRest() {
        EXPECT_TRUE(Game().Until([] { return IsAtRest() || stage::Screen() == kScene_Lobby; })) << Stuck().message();
        return IsAtRest();
    }

    bool VisitHelp() {
        EXPECT_TRUE(Game().Press("ui_btn_menu") && Game().Press("ui_btn_pay"));
        const int help = HelpSceneOf(m_seat.Info().gameScene);
        // If the help cannot be built, the game may come to rest again instead, so either ending
        // is accepted.
        EXPECT_TRUE(Game().Until([=] { return IsAtRest() || stage::Screen() == help; })) << Stuck().message();
        Game().Press("prev");
        JovPurgeData(kJovPurge_All); // or the game's pictures would come from the cache
        // A game already at rest has no help screen to go back from, and pressing back would leave
        // the machine.
        EXPECT_TRUE(IsAtRest() || Game().Press("back"));
        return ComesToRest();
    }

    bool VisitStore() {
        EXPECT_TRUE(Game().Press("btn_buy") && Game().UntilScreen(kScene_Store) && PressWhenOffered("back"));
        return ComesToRest();
    }

    // Plays up to the last frame before the bonus screen is built. False on a machine that has none.
    bool WinBonus() {
        // This poker machine wins its bonus by a hand, so three sevens are dealt. The others are
        // started directly, if they are slots with a bonus for three symbols.
        if (m_seat.Info().gameScene == kScene_TamberlynGame) {
            SeedThreeSevens(g_sTB_Poker);
            EXPECT_TRUE(Game().Press("btn_deal") && PressWhenOffered("btn_draw"));
            EXPECT_TRUE(Game().UntilState(kState_BonusEnter));
            return true;
        }
        auto* slot = dynamic_cast<CSlotBase*>(CScreen::Running());
        if (!slot || g_pCurrentMathModel->GetBonusRoundCount(3) == 0)
            return false;
        // A win of seven times g_nCreditsPerLine is pending when the bonus starts, so that
        // PlayBonus can tell whether it gets lost.
        g_nGameWin = 7 * g_nCreditsPerLine;
        slot->StartBonus(3);
        return true;
    }

    // Answers the balance that the player is owed.
    std::uint64_t PlayBonus() {
        // To be called straight after WinBonus, while the pending win is still outside the
        // balance. The single frame that follows either builds the bonus screen or gives it up.
        const std::uint64_t withoutAward = g_nCreditsAvailable + g_nGameWin;
        Game().Frames(1);
        // A bonus that cannot be shown has its award added to the win at once.
        const bool shown = stage::State() != kState_CountWinEnter;
        // A shown bonus counts its total per g_nCreditsPerLine, one given up counts it in credits.
        // At 20 per line, a shown total of 500 is owed as 10,000.
        const std::uint64_t award = g_nBonusTotal * (shown ? g_nCreditsPerLine : 1);
        EXPECT_GT(award, 0u);
        if (shown) {
            const int bonus = BonusSceneOf(m_seat.Info().gameScene);
            EXPECT_TRUE(Game().UntilScreen(bonus) && GoOnUntil([=] { return stage::Screen() != bonus; }))
                << Stuck().message();
            // Between two screens none is on stage, and the caller needs to see which one comes
            // next.
            EXPECT_TRUE(Game().Until([] { return stage::Screen() != kScene_Invalid; }));
        }
        return withoutAward + award;
    }

    void ExpectLobbyWith(std::uint64_t balance) {
        if (stage::Screen() != kScene_Lobby)
            Game().Back();
        EXPECT_TRUE(SettlesInLobby());
        EXPECT_EQ(g_nCreditsAvailable, balance);
    }

    void DamageBeforeEntering(const fs::path& file, eHarm harm) {
        const CDamage damage(file, harm);
        // This balance stands if the player is sent back before playing, as nothing was staked by
        // then.
        std::uint64_t balance = g_nCreditsAvailable;
        if (Enter() && VisitHelp()) {
            if (WinBonus()) {
                balance = PlayBonus();
            } else {
                EXPECT_TRUE(PlaysOnce());
                // What an ordinary play wins isn't known beforehand, so the balance after it is
                // taken, and the check is that leaving keeps it.
                balance = g_nCreditsAvailable;
            }
        }
        ExpectLobbyWith(balance);
    }

    void DamageDuringPlay(const fs::path& file, eHarm harm) {
        ASSERT_TRUE(Enter());
        const bool wonBonus = WinBonus();
        // The harm comes after the game is built and the bonus won, so it strikes what is loaded
        // from then on: the bonus screen, or the help and the game built again after it.
        const CDamage damage(file, harm);
        const std::uint64_t balance = wonBonus ? PlayBonus() : g_nCreditsAvailable;
        if (!wonBonus)
            VisitHelp();
        ExpectLobbyWith(balance);
    }

    SMachineSeat m_seat{};
};

// A fixture of its own, because a test with a parameter and one without cannot share a fixture
// class.
class AnyDamagedFile : public DamagedPackage, public testing::WithParamInterface<int> {};

} // namespace

TEST_F(DamagedPackage, AGameThatCannotBeBuiltAgainAfterTheHelpOrTheStoreLeadsToTheLobby) {
    const std::vector<fs::path> files = Download({kLobby_Slots, 1});
    const auto reels = std::ranges::find_if(
        files, [](const fs::path& file) { return file.string().ends_with("reels_background.png"); });
    ASSERT_NE(reels, files.end());
    for (const bool viaStore : {false, true}) {
        ASSERT_TRUE(Enter());
        const CDamage damage(*reels, eHarm::kDeleted);
        // The game was entered with its file in place, so it is the second build that fails and
        // leads to the lobby. The file is back before the next round enters.
        EXPECT_FALSE(viaStore ? VisitStore() : VisitHelp());
        ExpectLobbyWith(kBalance);
    }
}

TEST_P(AnyDamagedFile, LeavesAWayToTheLobbyWithTheWinnings) {
    // A setting of 0 is raised to 1, as the count is divided by the stride below.
    const unsigned stride = std::max(FromEnvironment("ZENDARA_DAMAGE_EVERY", kSampleStride), 1u);
    unsigned count = 0;
    for (const SMachineSeat seat : ShareOfMachines(GetParam(), kShares)) {
        if (seat.Info().builtIn)
            continue;
        for (const fs::path& file : Download(seat)) {
            for (const eHarm harm : {eHarm::kDeleted, eHarm::kCutShort}) {
                SCOPED_TRACE(file.filename().string() + (harm == eHarm::kDeleted ? " deleted" : " cut short"));
                // The count runs on over all the share's machines, so a package with fewer tries
                // than the stride may be passed over entirely.
                if (++count % stride != 0)
                    continue;
                DamageBeforeEntering(file, harm);
                ASSERT_FALSE(HasFailure());
                DamageDuringPlay(file, harm);
                ASSERT_FALSE(HasFailure());
            }
        }
    }
    std::cout << "Tried " << count / stride << " damaged files.\n";
}

INSTANTIATE_TEST_SUITE_P(Share, AnyDamagedFile, testing::Range(0, kShares));
