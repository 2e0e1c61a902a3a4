/*
 * Runs the lobby's start-up against servers that the tests control, and follows it from state to
 * state up to the doors, the games menu or a popup. The bad-cloud tests let start-up reach a
 * chosen step and only then break the server, so the fault strikes from that step on. The other
 * tests hand out status and update files before they are asked for, or set the service's fields at
 * a chosen state. The order matters: a test waits for its state first and makes its change there.
 */
#include "framework/bridges/JovStore.h"
#include "framework/core/JovFile.h"
#include "framework/net/JovHttpClient.h"
#include "services/AppceleratorWrapper.h"
#include "shell/Transitions.h"
#include "tests/play/lobby/LobbyTest.h"
#include "tests/support/Listener.h"

#include <filesystem>
#include <future>

namespace {

// CBadCloud acts out the first three. It meets ServesGarbledFiles with a plain failure, and the
// test then serves the broken files through ServeFromCloud.
enum class eFault { Fails, Hangs, TalksNonsense, ServesGarbledFiles };

// Answers every request in one wrong way. One that hangs is answered with an error once it is let go.
class CBadCloud {
public:
    explicit CBadCloud(eFault fault) {
        // The future is shared because several requests may wait on it at once, and one LetGo()
        // frees them all.
        m_server.Get(".*", [fault, letGo = m_letGo.get_future().share()](const auto&, httplib::Response& response) {
            if (fault == eFault::Hangs)
                letGo.wait();
            response.status = fault == eFault::TalksNonsense ? 200 : 503;
            response.set_content("2<html>%s%n{\"files\":[", "text/html");
        });
        JovLib::g_sSettings.cloudUrl = JovLib::g_sSettings.timeUrl = m_listener.emplace(m_server).Url();
    }

    ~CBadCloud() { LetGo(); }

    void LetGo() {
        // A promise can be fulfilled only once and throws the second time, while the destructor
        // repeats a call that the test may have made.
        if (!std::exchange(m_isLetGo, true))
            m_letGo.set_value();
    }

private:
    // Declared before the listener, which uses it and so is destroyed first.
    httplib::Server m_server;
    std::optional<CListener> m_listener;
    std::promise<void> m_letGo;
    bool m_isLetGo = false;
};

std::string ReadPicture() {
    const auto bytes = CJovFile::ReadFile(CJovFile::GetFileWithResPath(AppImage("ui_window_blank.png")).c_str());
    return {bytes->begin(), bytes->end()};
}

class LobbyBadCloud : public CLobbyTest, public testing::WithParamInterface<std::tuple<eMenuState, eFault>> {
protected:
    // The driver does not wait for the network here, as a request may hang.
    bool ReachesPatiently(eMenuState state) {
        // Waiting inside the condition lets transfers finish between frames. A request that hangs
        // without a time limit would block here, so the test first lets it go or shortens the
        // time-out.
        return Game().Until([=] {
            CJovHttpClient::getInstance()->waitForTransfers();
            return stage::Screen() == kScene_Lobby && stage::State() == state;
        });
    }

    void EnterDoorsPatiently() {
        ASSERT_TRUE(ReachesPatiently(kMenuState_ShowFirstTimeSale));
        DismissSpecialSale();
        ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    }
};

class LobbyStartup : public CLobbyTest {
protected:
    // Stops on entry to the status check, so that the status is already read from these files.
    // Without a picture of its own, the news gets a valid one from the game's images.
    void StartWithCloud(const std::string& status, const std::string& update = "", const std::string& picture = "") {
        Launch();
        ASSERT_TRUE(Reaches(kMenuState_CheckOnlineStatusEnter));
        ServeFromCloud({{kStatusFile, "online\n" + status},
                        {kUpdateFile, "version,1\n" + update},
                        {"news.png", picture.empty() ? ReadPicture() : picture}});
    }

    // A reminder leads to any state that its opener names.
    void GoToState(eMenuState state) {
        Lobby().ShowNagPopup(kMenuPopup_Locked, state);
        ASSERT_TRUE(Game().Press("btn_x"));
    }
};

} // namespace

TEST_P(LobbyBadCloud, TheLobbyStillComesUpAndNothingIsLost) {
    const auto [step, fault] = GetParam();
    const bool downloading = step == kMenuState_DownloadMachineEnter;
    Launch({.waitsForNetwork = false});
    if (downloading) {
        EnterDoorsPatiently();
        EnterMiddleDoor();
        // With its lock cleared, the machine goes to the download and not to an unlock.
        g_sGameInfo[1].locked = g_sGameInfo[1].lockShown = false;
        Lobby().LaunchGame(1);
    }
    ASSERT_TRUE(ReachesPatiently(step));

    CBadCloud cloud(fault);
    if (fault == eFault::ServesGarbledFiles) {
        // The explicit length of 40 keeps the text whole past its zero byte. One entry carries the
        // path ../ud.dat, which climbs out of its folder and bears the name of the player's data
        // file.
        const std::string garbage("\xff\0news,1,\n,,,\ndata,9,../ud.dat,zip,..\n%n", 40);
        ServeFromCloud({{kStatusFile, garbage},
                        {kUpdateFile, garbage},
                        {"kq_and_pkg.txt", "kq.zip,zip,assets/kq"},
                        {"kq.zip", garbage}});
    }
    // The lobby gives up on the time and the status by itself; the other files end on the transfer's time-out.
    const bool givesUp = step == kMenuState_CheckServerTimeEnter || step == kMenuState_CheckOnlineStatusEnter;
    if (fault == eFault::Hangs && givesUp) {
        // The lobby must move on while the request is still open. Letting it go afterwards brings
        // a late answer, which must not disturb the state reached.
        EXPECT_TRUE(Game().UntilState(kMenuState_ShowFirstTimeSale, 30 * kSecond));
        cloud.LetGo();
    } else if (fault == eFault::Hangs) {
        // One second is enough to end the open transfers as failed; the cloud itself lets go only
        // when it is destroyed.
        CJovHttpClient::getInstance()->setTimeouts({.totalSeconds = 1});
    }

    if (downloading) {
        ASSERT_TRUE(ReachesPatiently(kMenuState_DownloadMachineFailedPopup));
        EXPECT_TRUE(stage::Shows("DOWNLOAD ERROR"));
        ASSERT_TRUE(Game().Press("window_back"));
        ASSERT_TRUE(Reaches(kMenuState_GamesMenu));
        // A failed download leaves the machine unlocked but not installed.
        EXPECT_FALSE(g_sGameInfo[1].installed || g_sGameInfo[1].locked);
    } else {
        EnterDoorsPatiently();
        EnterMiddleDoor();
    }
    EXPECT_EQ(g_nCreditsAvailable, 400000u);
    EXPECT_EQ(g_nDataBuildNum, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryStep, LobbyBadCloud,
    testing::Combine(testing::Values(kMenuState_CheckServerTimeEnter, kMenuState_CheckOnlineStatusEnter,
                                     kMenuState_CheckForUpdateEnter, kMenuState_DownloadMachineEnter),
                     testing::Values(eFault::Fails, eFault::Hangs, eFault::TalksNonsense, eFault::ServesGarbledFiles)));

// Closing each popup brings on the next: update, news, store sale, loyalty bonus. The bonus of
// 250.00 raises the opening 4,000.00 to 4,250.00.
TEST_F(LobbyStartup, AnnouncementsFollowOneAnotherAndEndAtTheDoors) {
    StartWithCloud("news,7,news.png,news\nsale,2\nloyalty_coin_bonus,1,250\n", "software,optional,99999\n");
    ASSERT_TRUE(Reaches(kMenuState_Idle));
    EXPECT_TRUE(stage::Offers("btn_update"));
    ASSERT_TRUE(Game().Press("btn_x"));

    ASSERT_TRUE(Reaches(kMenuState_ShowNewsPopup));
    EXPECT_EQ(stage::Buttons().size(), 1u);
    EXPECT_EQ(g_nLastNewsNum, 7);
    ASSERT_TRUE(Game().Press("btn_x"));

    ASSERT_TRUE(Reaches(kMenuState_DisplayStoreSalePopup));
    ASSERT_TRUE(Game().Press("btn_x"));

    ASSERT_TRUE(Reaches(kMenuState_RewardBonusWait));
    EXPECT_TRUE(stage::Shows("LOYALTY BONUS") && stage::Shows("250.00"));
    ASSERT_TRUE(Game().Press("btn_collect"));
    // No button is offered while the coins are counted, so the bonus cannot be collected twice.
    EXPECT_THAT(stage::Buttons(), testing::IsEmpty());
    ASSERT_TRUE(PressWhenOffered("btn_exit"));
    ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    EXPECT_TRUE(stage::Shows("4,250.00") && stage::Shows("2x Coin Sale"));
}

TEST_F(LobbyStartup, TheNetworkMessagesLeadOnToTheDoors) {
    StartAtDoors();
    for (const auto& [state, text] : {std::pair{kMenuState_NotOnlinePopupEnter, "Could not connect to servers."},
                                      std::pair{kMenuState_NoInternetPopupEnter, "use Wi-Fi to access Internet"}}) {
        GoToState(state);
        EXPECT_TRUE(stage::Shows(text));
        EXPECT_EQ(stage::Buttons().size(), 1u);
        ASSERT_TRUE(Game().Press("window_back"));
        ASSERT_TRUE(Reaches(kMenuState_RewardBonusExit));
        ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    }
    GoToState(kMenuState_ErrorMessageEnter);
    EXPECT_TRUE(Reaches(kMenuState_ErrorWait, 2));
}

TEST_F(LobbyStartup, ANewDataBuildIsSavedAndAPurchaseIsThankedForOnce) {
    Launch();
    ASSERT_TRUE(Reaches(kMenuState_CheckForUpdateExit));
    // Removed so that finding the file again proves a new save.
    std::filesystem::remove(m_documents.Path("ud.dat"));
    g_pAppcelerator->m_nDataBuild = 7;
    CJovStore::m_nTransactionStatus = kJovPurchase_Purchased;

    ASSERT_TRUE(Reaches(kMenuState_DisplayPurchaseMessage));
    EXPECT_EQ(g_nDataBuildNum, 7);
    EXPECT_TRUE(m_documents.Has("ud.dat"));
    EXPECT_TRUE(stage::Shows("Product purchased."));
    // Back to waiting, so the same purchase is not announced again.
    EXPECT_EQ(CJovStore::m_nTransactionStatus, kJovPurchase_Waiting);
    ASSERT_TRUE(Game().Press("window_back"));
    EXPECT_TRUE(Reaches(kMenuState_ShowFirstTimeSale));
}

TEST_F(LobbyStartup, AForcedUpdateCannotBeClosed) {
    StartWithCloud("", "software,forced,99999\n");
    ASSERT_TRUE(Reaches(kMenuState_Idle));
    ASSERT_TRUE(Game().Press("btn_update"));
    Game().Tap(kMiddleDoor);
    // Neither pressing update, touching a door nor waiting takes the popup away.
    Game().Frames(40 * kSecond);
    EXPECT_EQ(stage::State(), kMenuState_Idle);
    EXPECT_EQ(stage::Buttons().size(), 1u);
}

TEST_F(LobbyStartup, ANewsLinkOpensOnlyWhenItIsAWebAddress) {
    StartWithCloud("link_news,7,news.png,news,https://example.com/news\n");
    ASSERT_TRUE(Reaches(kMenuState_ShowNewsPopup));
    ASSERT_TRUE(Game().Press("btn_go"));
    EXPECT_EQ(stage::State(), kMenuState_ShowNewsLink);

    ASSERT_TRUE(Reaches(kMenuState_ShowFirstTimeSale));
    // News 7 counts as seen by now, so the number is reset to have it shown again with the
    // replaced link.
    g_nLastNewsNum = 0;
    std::strcpy(g_pAppcelerator->m_szNewsLink, "file:///etc/passwd");
    Lobby().HideNagPopup();
    GoToState(kMenuState_ShowNewsPopupEnter);
    ASSERT_TRUE(Game().Press("btn_go"));
    // The address of a local file goes straight to the exit state, past the one for links.
    EXPECT_EQ(stage::State(), kMenuState_ShowNewsPopupExit);
}

TEST_F(LobbyStartup, NewsWhosePictureIsDamagedIsSkipped) {
    m_expectsMissingFiles = true;
    StartWithCloud("news,7,news.png,news\n", "", "no picture");
    EXPECT_TRUE(Reaches(kMenuState_ShowFirstTimeSale));
}

TEST_F(LobbyStartup, PlayNowAtTheDoorsOnlyClosesThePreview) {
    Launch();
    ASSERT_TRUE(Reaches(kMenuState_ShowPreviewPopupEnter));
    g_pAppcelerator->m_bHasPreview = true;
    std::strcpy(g_pAppcelerator->m_szPreviewPath, AppImage("logos/kq_logo.png").c_str());
    std::strcpy(g_szCurrentGamePreview, "kq");
    ASSERT_TRUE(PressWhenOffered("play_now"));
    EXPECT_TRUE(Reaches(kMenuState_ShowFirstTimeSale));
}

TEST_F(LobbyStartup, TheCloudIsAskedAgainOnlyAfterFourHours) {
    StartAtDoors();
    for (const auto& [age, next] :
         {std::pair{14399, kMenuState_CheckForPurchaseEnter}, std::pair{14400, kMenuState_CheckOnlineStatusEnter}}) {
        ReplaceScene(CSceneMenu::scene());
        ASSERT_TRUE(Reaches(kMenuState_CheckServerTimeExit));
        // Set after the time check is over and one frame before the choice is made. 14399 seconds
        // is one short of four hours and skips the cloud; 14400 asks it.
        CJovServerTime::getInstance()->setTime(g_dwCheckForUpdateTime + age, 0, 0);
        Game().Frames(1);
        EXPECT_EQ(stage::State(), next);
    }
}

TEST_F(LobbyStartup, TheOneTimeUnlockLeadsToTheSlotsAndIsPaidOnce) {
    Launch();
    ASSERT_TRUE(Reaches(kMenuState_ShowFirstTimeSale));
    // Raised before the sale is closed, since the lobby acts on it on the way to the doors.
    g_bOneTimeUnlockOneMachine = true;
    DismissSpecialSale();
    ASSERT_TRUE(Reaches(kMenuState_ShowOneTimeUnlockMachine));
    EXPECT_TRUE(stage::Shows("Loyalty Reward"));
    ASSERT_TRUE(Game().Press("btn_x"));

    ASSERT_TRUE(Reaches(kMenuState_GamesMenu));
    EXPECT_EQ(g_nNumMachinesToUnlock, 1);
    // The flag is cleared as the unlock is granted, so it cannot grant another.
    EXPECT_FALSE(g_bOneTimeUnlockOneMachine);
    Game().Frames(3 * kSecond);
    TapMachine(3);
    EXPECT_EQ(stage::State(), kMenuState_UnlockBox);
}
