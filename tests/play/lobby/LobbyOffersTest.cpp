/*
 * Checks what the lobby offers beside its machines: bonuses, the wheel, help bubbles, reminders,
 * sharing, gifts and the update check. The LobbyOffers tests run the whole game and move its
 * clocks by writing globals such as g_dwLastDailySpinTime or the server day, then let frames pass.
 * The plain tests at the end call the rules directly, without a screen. Those rules keep their
 * state in globals, so the order of the calls within a test matters.
 */
#include "lobby/Sharing.h"
#include "lobby/extras/SceneInbox.h"
#include "lobby/menu/UpdateCheck.h"
#include "services/AppceleratorWrapper.h"
#include "services/SelfPromo.h"
#include "state/Gifts.h"
#include "tests/play/lobby/LobbyTest.h"
#include "tests/support/FakeHost.h"

using LobbyOffers = CLobbyTest;

namespace {

constexpr std::uint64_t kHour = 3600;

bool ShowsPicture(const engine::Node& screen, std::string_view name) {
    // Looks at direct children only and matches any part of the file name, so "help_box" covers
    // both bubbles at once.
    return std::ranges::any_of(screen.children(), [&](const engine::Node* child) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        return sprite && sprite->texture() && sprite->texture()->file().find(name) != std::string::npos;
    });
}

// Also a button whose menu takes no touches, as under a pop-up.
const engine::MenuItem* FindButton(const engine::Node& node, std::string_view art) {
    for (const engine::Node* child : node.children()) {
        const auto* item = dynamic_cast<const engine::MenuItem*>(child);
        // The art is matched against the button's normal image, and only when that image is a
        // sprite with a texture.
        const auto* picture = item ? dynamic_cast<const engine::Sprite*>(item->normalImage()) : nullptr;
        if (picture && picture->texture() && picture->texture()->file().find(art) != std::string::npos)
            return item;
        // The search goes depth first, so the first match in drawing order of the tree is returned
        // even if others exist.
        if (const engine::MenuItem* found = FindButton(*child, art))
            return found;
    }
    return nullptr;
}

} // namespace

TEST_F(LobbyOffers, ConsecutiveDaysPayUpToFiveAndAGapEndsTheRun) {
    StartAtDoors();
    Game().Frames(1);
    // Day one of the loop takes the run from 4 to 5 and pays 50000. The next day would be the
    // sixth, yet it pays the same 50000, which shows the cap.
    g_nNumConsecutiveDays = 4;
    for (int day = 0; day < 2; ++day) {
        const std::uint64_t before = g_nCreditsAvailable;
        ++g_pAppcelerator->m_dwServerDay;
        ASSERT_TRUE(Reaches(kMenuState_RewardBonusWait));
        EXPECT_TRUE(stage::Shows("CONSECUTIVE DAY BONUS"));
        ASSERT_TRUE(Game().Press("btn_collect"));
        // Waiting for the first change catches the payment midway: 2500 has been added so far, and
        // the rest is there once the lobby is back.
        ASSERT_TRUE(Game().Until([&] { return g_nCreditsAvailable != before; }));
        EXPECT_EQ(g_nCreditsAvailable, before + 2500);
        ASSERT_TRUE(PressWhenOffered("btn_exit"));
        ASSERT_TRUE(Reaches(kMenuState_MainLobby));
        EXPECT_EQ(g_nCreditsAvailable, before + 50000);
    }

    // Skipping a day brings no reward screen and sets the count to zero.
    g_pAppcelerator->m_dwServerDay += 2;
    Game().Frames(2);
    EXPECT_EQ(stage::State(), kMenuState_MainLobby);
    EXPECT_EQ(g_nNumConsecutiveDays, 0);
}

TEST_F(LobbyOffers, ABonusPaidSilentlyIsNotLeftToBePaidAgain) {
    Launch();
    DismissSpecialSale();
    ASSERT_TRUE(Reaches(kMenuState_RewardBonusExit));
    // The bonus is put in after the reward screen has been left, so no pop-up announces it. The
    // expected 400700 is the player's 400000 plus these 700, and the bonus must be zeroed in the
    // same go.
    g_nLoyaltyCoinBonus = 700;
    ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    EXPECT_EQ(g_nCreditsAvailable, 400700u);
    EXPECT_EQ(g_nLoyaltyCoinBonus, 0u);
}

TEST_F(LobbyOffers, EachHelpBubbleIsSeenBeforeItRetires) {
    StartAtDoors();
    // Both bubbles are still up after 7 seconds and gone by 12. Their flags are cleared as well,
    // which is what retires them.
    Game().Frames(7 * kSecond);
    EXPECT_TRUE(ShowsPicture(Lobby(), "help_box_earncoins"));
    EXPECT_TRUE(ShowsPicture(Lobby(), "help_box_coinbonus"));
    Game().Frames(5 * kSecond);
    EXPECT_FALSE(ShowsPicture(Lobby(), "help_box"));
    EXPECT_FALSE(g_bDisplayHelpPopups[kLobbyHelp_CoinBonus] || g_bDisplayHelpPopups[kLobbyHelp_EarnCoins]);
}

TEST_F(LobbyOffers, AnIdlePlayerIsRemindedAndNothingBeneathCanBePressed) {
    StartAtDoors();
    ASSERT_TRUE(Game().Until([] { return stage::Offers("btn_twitter"); }));
    Game().Frames(2 * kSecond);
    // This tap would open the door if the reminder let touches through.
    Game().Tap({512, 600}); // the foot of the middle door
    EXPECT_EQ(stage::State(), kMenuState_MainLobby);
    const auto wheel = [] { return stage::Offers("dailybonus"); };
    EXPECT_FALSE(wheel());
    // Its countdown, which runs on beneath the reminder, leaves it looking as dead as the rest.
    const engine::MenuItem* wheelButton = FindButton(Lobby(), "dailybonus");
    ASSERT_NE(wheelButton, nullptr);
    EXPECT_FALSE(wheelButton->isEnabled());

    // Answering the share reminder gives the lobby back at once. The next one comes between 29 and
    // 31 seconds later, and it is the one for rating.
    ASSERT_TRUE(Game().Press("btn_email"));
    EXPECT_TRUE(wheel());
    EXPECT_FALSE(Game().Until([] { return stage::Offers("btn_x"); }, 29 * kSecond));
    EXPECT_TRUE(Game().Until([] { return stage::Offers("btn_rate"); }, 2 * kSecond));
}

TEST_F(LobbyOffers, EveryReminderHasItsButtonsAndGivesTheLobbyBack) {
    // The number beside a kind is how many buttons can be pressed while it is up. The lobby's own
    // buttons must not be among them, so the count also proves that they are blocked.
    const std::pair<eMenuPopup, size_t> kButtons[] = {
        {kMenuPopup_Rate, 2},       {kMenuPopup_Share, 3},          {kMenuPopup_Store, 2},
        {kMenuPopup_Locked, 1},     {kMenuPopup_UpdateRequired, 1}, {kMenuPopup_UpdateOptional, 2},
        {kMenuPopup_CoinSale, 2},   {kMenuPopup_Maintenance, 1},    {kMenuPopup_SpecialSale, 2},
        {kMenuPopup_PresetSale, 2}, {kMenuPopup_SelfPromo, 2},
    };
    StartAtDoors();
    for (const auto& [kind, buttons] : kButtons) {
        Lobby().ShowNagPopup(kind, kMenuState_MainLobby);
        EXPECT_EQ(stage::Buttons().size(), buttons) << kind;
        Lobby().HideNagPopup();
        // A button of the lobby being offered again shows that hiding the reminder restored the
        // touches beneath it.
        EXPECT_TRUE(stage::Offers("btn_buy")) << kind;
    }
}

TEST_F(LobbyOffers, TheWheelCountsDownAndIsDueWhenTheClockIsBehind) {
    StartAtDoors();
    // The last spin was 1:00:10 ago. With four hours between spins that leaves 2:59:50, and the
    // check leaves out the seconds because the clock runs on.
    g_dwLastDailySpinTime = GetTimeInSeconds() - kHour - 10;
    Game().Frames(kSecond + 1);
    EXPECT_TRUE(stage::Shows("Bonus in 2:59:"));
    EXPECT_FALSE(stage::Offers("dailybonus"));

    // A last spin in the future means the clock was set back. The wheel counts as due then,
    // instead of waiting for the time to catch up.
    g_dwLastDailySpinTime = GetTimeInSeconds() + kHour;
    Game().Frames(kSecond + 1);
    EXPECT_TRUE(stage::Offers("dailybonus"));
}

TEST_F(LobbyOffers, TheClockRunsOnceAFrameUnderTheShareLayer) {
    StartAtDoors();
    ASSERT_TRUE(Game().Press("btn_share"));
    ASSERT_TRUE(Reaches(kMenuState_ShowSharePopupIdle));
    const std::uint64_t before = GetTimeInSeconds();
    Game().Frames(10 * kSecond);
    // If the lobby and the layer above it both moved the clock, ten seconds of frames would count
    // as about twenty.
    EXPECT_NEAR(GetTimeInSeconds() - before, 10, 1);
    ASSERT_TRUE(Game().Press("btn_x"));
    ASSERT_TRUE(Reaches(kMenuState_MainLobby));
    EXPECT_FALSE(stage::Offers("btn_twitter"));
}

TEST_F(LobbyOffers, SharingClosesTheReminderAndHandsTheStorePageToTheHost) {
    using testing::Contains, testing::HasSubstr;

    StartAtDoors();
    CFakeHost host;
    for (const auto& [button, call] : {std::pair{"btn_twitter", "SendTwitter(Zendara brings"},
                                       std::pair{"btn_email", "SendEmail(Come play Zendara, Check out"}}) {
        // The reminder is opened anew for each button, since pressing one closes it.
        Lobby().ShowNagPopup(kMenuPopup_Share, kMenuState_MainLobby);
        ASSERT_TRUE(Game().Press(button));
        EXPECT_TRUE(stage::Offers("btn_buy"));
        // Two calls are expected per press: the logged event and the message itself, which has to
        // contain the store page's address.
        EXPECT_THAT(host.TakeCalls(), AllOf(Contains(HasSubstr("(Share, Share, ")),
                                            Contains(AllOf(HasSubstr(call), HasSubstr(GetStorePageAddress())))));
    }
}

TEST_F(LobbyOffers, TheInboxOpensOnRequest) {
    StartAtDoors();
    // The callback is called directly, with no sender, and the inbox is recognised by the type of
    // the running screen.
    Lobby().InboxCallback(nullptr);
    EXPECT_TRUE(Game().Until([] { return dynamic_cast<CSceneInbox*>(CScreen::Running()) != nullptr; }));
}

TEST_F(LobbyOffers, GiftsAreCountedOnceOnTheBadge) {
    StartAtDoors();
    for (int gift = 0; gift < 20; ++gift)
        Lobby().FBGiftCallback(("friend" + std::to_string(gift / 2) + "\nCoin\n50\n" + std::to_string(gift)).c_str());
    EXPECT_EQ(g_nNumGiftsReceived, 10);
    Lobby().HandleGiftIndicator();
    // Ten is past what the badge spells out, so it reads "9+".
    EXPECT_TRUE(stage::Shows("9+"));
}

TEST(ReminderRules, EachFallsDueInItsTimeAndPutsOffThoseBeforeIt) {
    constexpr std::uint64_t kStart = 1000 * kHour;
    // All four start from the same moment, so that the steps depend on their waiting times alone.
    g_dwSharePopupTime = g_dwRatePopupTime = g_dwStorePopupTime = g_dwSelfPromoPopupTime = kStart;
    const struct {
        std::uint64_t seconds;
        std::uint64_t credits;
        eMenuPopup due;
    } kSteps[] = {
        {kHour - 1, 0, kMenuPopup_None},      {12 * kHour, 2000, kMenuPopup_SelfPromo},
        {12 * kHour, 1999, kMenuPopup_Store}, {14 * kHour - 1, 0, kMenuPopup_SelfPromo},
        {14 * kHour, 0, kMenuPopup_Share},    {14 * kHour, 0, kMenuPopup_Rate},
        {14 * kHour, 0, kMenuPopup_None},     {16 * kHour, 0, kMenuPopup_Share},
    };
    for (const auto& step : kSteps) {
        g_nCreditsAvailable = step.credits;
        EXPECT_EQ(TakeDueReminder(kStart + step.seconds), step.due) << step.seconds;
    }
}

TEST(ReminderRules, SelfPromotionOffersEveryOtherAppAndNeverOurOwn) {
    std::set<int> offered;
    // There is one call more than there are other apps, so one offer repeats and the rotation has
    // to wrap. The shown count is back at zero afterwards.
    for (int offer = 0; offer < kNumGameAds; ++offer)
        offered.insert(TakeSelfPromoRow());
    EXPECT_EQ(offered.size(), kNumGameAds - 1u);
    EXPECT_FALSE(offered.contains(g_nOurGameAd));
    EXPECT_EQ(g_nSelfPromoAdShownCount, 0);
}

TEST(UpdateCheck, TheSimpleTestComparesMajorAndMinorVersions) {
    CDocumentsFolder documents;
    // With no update file in the folder there is nothing to report.
    EXPECT_EQ(CheckForUpdate(), kUpdate_None);
    // The number after the comma plays no part: "2.6,9" asks for nothing, 2.7 is offered, and a
    // forced 3.0 is required. The forced line may be left out.
    for (const auto& [text, need] :
         {std::pair{"latest=2.6,9\nforced=2.6,9\n", kUpdate_None}, std::pair{"latest=2.7,1\n", kUpdate_Available},
          std::pair{"latest=3.0,1\nforced=3.0,1\n", kUpdate_Required}}) {
        documents.Write(kUpdateFile, text);
        EXPECT_EQ(CheckForUpdate(), need) << text;
    }
}
