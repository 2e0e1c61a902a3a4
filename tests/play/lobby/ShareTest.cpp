/*
 * Shows the share layer over the running screen, presses its buttons and reads what reaches a fake
 * host. One test compares the outgoing calls, one lets game time run beneath the layer, and one
 * walks through a gift exchange by calling the layer's callbacks itself. The fixture launches and
 * rests before each of them.
 */
#include "tests/play/lobby/FrontTest.h"

#include "lobby/share/SceneSocial.h"
#include "shell/Screen.h"
#include "state/Gifts.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Share : public CFrontTest {
protected:
    Share() {
        Launch();
        Rest();
    }

    CSceneSocial& ShowLayer() {
        auto* layer = engine::make<CSceneSocial>();
        layer->ShowPopup(CScreen::Running());
        return *layer;
    }
};

TEST_F(Share, EachButtonHandsItsTextToTheHost) {
    CFakeHost host;
    host.answers["CanSendMessage"] = true;
    ShowLayer();
    const std::pair<const char*, const char*> kShares[] = {
        {"btn_facebook", "820456917273641"},
        {"btn_twitter", "SendTwitter(Download"},
        {"btn_email", "SendEmail(Play Zendara, Check out"},
        {"btn_text", "ComposeMessage(Check out"},
    };
    for (const auto& [button, call] : kShares) {
        Press(button);
        // The two matchers may be met by different calls: one has to hold the share entry, and one
        // the button's own text.
        EXPECT_THAT(host.TakeCalls(), AllOf(Contains(HasSubstr("(Share, Share, ")), Contains(HasSubstr(call))))
            << button;
    }
}

TEST_F(Share, TheClockKeepsItsPaceBeneathTheLayer) {
    ASSERT_TRUE(Game().Open(kScene_Lobby));
    Game().Frames(2 * kSecond);
    ShowLayer();
    const std::uint64_t start = GetTimeInSeconds();
    Game().Frames(10 * kSecond);
    // The clock gives whole seconds, so ten seconds of frames may read as 9 or 11.
    EXPECT_NEAR(GetTimeInSeconds() - start, 10, 1);
}

TEST_F(Share, FriendsExchangeGiftsOnce) {
    CSceneSocial& layer = ShowLayer();
    layer.FriendsTabButtonCallback();
    ASSERT_TRUE(Sees("TEMPORARILY DISABLED"));
    EXPECT_FALSE(stage::Offers("fb_connect"));

    g_bDisableFacebook = false;
    // The tab must be opened again for the cleared flag to take effect.
    layer.FriendsTabButtonCallback();
    Press("fb_connect");
    layer.FBFriendsLoadedCallback({{"11", "First"}, {"22", "Second"}, {"33", "Third"}, {"44", "Fourth"}});
    ASSERT_TRUE(Sees("Invite a Friend"));
    AddGift("44\nCustomCoin\n1\ng1");
    Game().Frames(2);
    EXPECT_FALSE(stage::Offers("collect"));

    // The gift has already come, but collect is not offered until the list is dragged up.
    Game().Drag({400, 560}, {400, 180}, 10);
    Press("btn_gift");
    EXPECT_EQ(layer.GetRequest(), "11");
    // Reporting the gift to 11 as sent moves the same button on to 22.
    layer.FBGiftSentCallback("11");
    Press("btn_gift");
    EXPECT_EQ(layer.GetRequest(), "22");

    const std::uint64_t before = g_nCreditsAvailable;
    Press("collect");
    EXPECT_FALSE(stage::Offers("collect"));
    Game().Frames(2 * kSecond);
    layer.DestroyPopup();
    EXPECT_EQ(g_nCreditsAvailable - before, 200 * kHundredths);
}

} // namespace
