/*
 * Works the options screen by touch and checks the settings, the saved player and the calls made
 * to the host. Most tests launch the game, open the screen and press buttons by their art;
 * ReloadPlayer then separates what was saved from what merely changed in memory. Support is
 * covered from both sides: the mail that goes out with a tracking ID, and the resolution file that
 * comes back from the cloud under that ID. The last two tests call the support functions directly
 * to reach their limits.
 */
#include "framework/audio/JovSoundManager.h"
#include "lobby/options/Support.h"
#include "platform/engine/Label.h"
#include "services/AppceleratorWrapper.h"
#include "shell/Screen.h"
#include "state/PurchaseLog.h"
#include "tests/play/lobby/FrontTest.h"

#include <cstring>

namespace {

using testing::Contains;
using testing::HasSubstr;

const engine::Label* FindLabel(const engine::Node& node, std::string_view start) {
    const auto* found = dynamic_cast<const engine::Label*>(&node);
    if (found && found->text().starts_with(start))
        return found;
    // The node itself was tried first, then its children in order, so the first match from the top
    // wins.
    for (const engine::Node* child : node.children()) {
        if ((found = FindLabel(*child, start)))
            return found;
    }
    // Not found itself, which can still point to a label with a different text when the node has
    // no children.
    return nullptr;
}

// Mixer reads the volume the mixer really has, so a test can compare it with the setting in
// g_nVolumeSfx.
class Options : public CFrontTest {
protected:
    void Open() {
        ASSERT_TRUE(Game().Open(kScene_Options));
        Game().Frames(2);
    }

    static float Mixer(eMixerType mixer) { return CJovSoundManager::SharedSoundManager()->GetMixerVolume(mixer); }
};

TEST_F(Options, SwitchesAreSavedByTheExitButtonButNotByTheBackKey) {
    Launch();
    Open();
    const std::pair<SDrivePoint, bool*> kSwitches[] = {
        {{340, 212}, &g_bMute},
        {{840, 212}, &g_bTapToSpin},
        {{340, 308}, &g_bEnableDoubleUp},
        {{840, 308}, &g_bEnableSpaceSaver},
        {{340, 404}, &g_bEnablePokerHints},
        {{340, 500}, &g_bEnableFeatures},
    };
    // One tap on each turns mute on and the other switches off, and leaving by the window's button
    // saves that.
    for (const auto& [point, flag] : kSwitches)
        Game().Tap(point);
    Press("window_back");
    ASSERT_TRUE(Game().UntilScreen(kScene_Lobby));

    Open();
    for (const auto& [point, flag] : kSwitches) {
        Game().Tap(point);
        // The second round of taps flips the flags in memory at once: mute off, the others on.
        // Leaving by the back key drops this, so the reload brings back mute on and the others
        // off.
        EXPECT_EQ(*flag, flag != &g_bMute);
    }
    Game().Back();
    ReloadPlayer();
    for (const auto& [point, flag] : kSwitches)
        EXPECT_EQ(*flag, flag == &g_bMute);
}

TEST_F(Options, TheVolumeReachesTheMixersUnlessMuted) {
    Launch();
    Open();
    // The drag goes well past the right end and the volume stops at 100. The next drag picks the
    // knob up at 919.
    Game().Drag({826, 116}, {1000, 116}, 5);
    EXPECT_EQ(g_nVolumeSfx, 100);
    EXPECT_EQ(Mixer(kMixer_Sfx), 1);

    Game().Tap({340, 212});
    // While muted the slider still changes the setting to 50, but both mixers stay at 0 until the
    // mute is taken off.
    Game().Drag({919, 116}, {690, 116}, 5);
    EXPECT_EQ(g_nVolumeSfx, 50);
    EXPECT_EQ(Mixer(kMixer_Sfx), 0);
    EXPECT_EQ(Mixer(kMixer_Music), 0);

    Game().Tap({340, 212});
    EXPECT_EQ(Mixer(kMixer_Sfx), 0.5f);
    EXPECT_EQ(Mixer(kMixer_Music), 0.5f);
}

TEST_F(Options, ReinstallNeedsConfirming) {
    Launch();
    Open();
    const std::span games = GetLobbyGames(kLobby_Slots);
    // Machine 0 is marked along with machine 5 to show the difference: confirming clears machine
    // 5, while machine 0 stays installed.
    games[0].installed = games[5].installed = true;
    Press("reinstall");
    Press("small_cancel");
    EXPECT_TRUE(games[5].installed);

    Press("reinstall");
    Press("small_okay");
    EXPECT_TRUE(stage::Shows("DATA CLEARED"));
    EXPECT_TRUE(games[0].installed);
    EXPECT_FALSE(games[5].installed);
    // The notice has an okay of its own, and the options can be used again once it is pressed.
    Press("small_okay");
    EXPECT_TRUE(stage::Offers("window_back"));
}

TEST_F(Options, TheFaqScrollsBetweenItsEnds) {
    Launch();
    Open();
    Press("btn_info");
    const engine::Label* text = FindLabel(*CScreen::Running(), "WELCOME");
    ASSERT_TRUE(text);
    // The text stays put inside its parent, and scrolling moves the parent.
    const auto scroll = [text] { return text->parent()->position().y; };

    // A small drag up and a long one down must stop at 0. The third starts at 760, in the row of
    // buttons below the text, and moves nothing.
    Game().Drag({500, 300}, {500, 290}, 5);
    Game().Drag({500, 200}, {500, 500}, 10);
    Game().Drag({500, 760}, {500, 670}, 10);
    EXPECT_EQ(scroll(), 0);

    Game().Drag({500, 500}, {500, 200}, 10);
    EXPECT_NEAR(scroll(), 300, 30);
    for (int drag = 0; drag < 6; ++drag)
        Game().Drag({500, 500}, {500, 200}, 10);
    // Touches count y from the top and nodes from the bottom, so the touch height 560 is 768 - 560
    // = 208 here. Six more drags would carry the text far beyond that if its end did not hold it.
    EXPECT_NEAR(text->boundingBox().y + scroll(), 768 - 560, 20); // its foot stays at the buttons
}

TEST_F(Options, SupportMailCarriesTheNewTrackingIdAndThePlayer) {
    Launch();
    Open();
    // The mail gives the amounts in hexadecimal: 0xABCDE appears as ABCDE and 26 wands as 1A.
    g_nCreditsAvailable = 0xABCDE;
    g_nNumWandsOwned = 26;
    g_nExperience = 199;
    CFakeHost host;
    host.answers = {{"GenerateGUID", std::string("ab-cd-12")}, {"GetCountryCode", std::string("NZ")}};
    Press("btn_info");
    Press("small_support");
    Game().Frames(kSecond);

    // The host's answer loses its dashes and is put in capitals before it serves as the tracking
    // ID.
    EXPECT_STREQ(g_szSupportGUID, "ABCD12");
    EXPECT_THAT(host.TakeCalls(),
                Contains(AllOf(HasSubstr("SendEmail(Zendara Support [Tracking ID: ABCD12], \n\n\n\n\n\n\n\n---"),
                               HasSubstr("-\nTracking ID: ABCD12\nv2.6.7-267\n4.0.0\nABCDE-1A-1-1\n"
                                         "PD1: 00000000000000!0\nNZ\n"),
                               HasSubstr("-\n\n\n, support@example.com)"))));
}

TEST_F(Options, AResolutionIsAwaitedAppliedOnceAndSaved) {
    LaunchWithOwnCloud();
    Rest();
    std::strcpy(g_szSupportGUID, "ABCD12");
    Open();
    // No file has been published for this ID yet, so the options open as usual and the ID is kept
    // for the next visit.
    ASSERT_TRUE(Game().Until([] { return stage::Offers("reinstall"); }, kSecond));
    EXPECT_STREQ(g_szSupportGUID, "ABCD12");

    // Amounts are set before they are added to: 5000 less 1500 is 3500 dollars, held as 350000
    // cents, and 4 wands plus 2 are 6.
    Publish("ABCD12.txt", "message,Sorry!\ncredits,5000\nadd_credits,-1500\nboosters,4\nadd_boosters,2\nlevel,5\n");
    Open();
    ASSERT_TRUE(Sees("SUPPORT RESOLUTION"));
    EXPECT_THAT(stage::Texts(),
                Contains("Sorry!\n\nCoins set to $5000.00\n\nSubtracted $1,500.00\n"
                         "Coins now set to $3,500.00\n\nWands set to 4\n\nAdded 2 wands now set to 6\n\n"
                         "Level set to 5\nPlease take a moment to rate our app"));
    EXPECT_EQ(g_nNumMachinesToUnlock, 1);
    Press("not_now");

    ReloadPlayer();
    // The test leaves the file in the cloud, so a resolution that was not remembered as done would
    // show up again here.
    Open();
    EXPECT_FALSE(Sees("SUPPORT RESOLUTION", kSecond));
    EXPECT_EQ(g_nCreditsAvailable, 350'000u);
    EXPECT_EQ(g_nNumWandsOwned, 6);
}

TEST(Support, GrantsStopAtZeroAndSaturate) {
    CAppceleratorWrapper* file = engine::make<CAppceleratorWrapper>();
    g_nCreditsAvailable = 100;
    g_nNumWandsOwned = 3;
    // INT64_MIN has no positive counterpart, so simply negating it to subtract would overflow. The
    // balance of 100 must end at zero, not wrap to a huge value.
    file->m_nSupportAddCredits = INT64_MIN;
    file->m_nSupportAddWands = file->m_nSupportUnlocks = -4;
    ApplySupportResolution(*file);
    EXPECT_EQ(g_nCreditsAvailable, 0u);
    EXPECT_EQ(g_nNumWandsOwned, 0);
    EXPECT_EQ(g_nNumMachinesToUnlock, 0);

    // The support amounts are dollars, and INT64_MAX of them in cents is beyond 64 bits. The
    // credits stop at UINT64_MAX and the wands at INT_MAX.
    file->m_nSupportCredits = file->m_nSupportAddCredits = INT64_MAX;
    file->m_nSupportWands = file->m_nSupportAddWands = INT_MAX;
    ApplySupportResolution(*file);
    EXPECT_EQ(g_nCreditsAvailable, UINT64_MAX);
    EXPECT_EQ(g_nNumWandsOwned, INT_MAX);
}

TEST(Support, TheDigestCountsUpToZAndNamesTheTier) {
    // Every product has one place in the row, where counts run 0 to 9 and then a to z: 12 is c, 20
    // is k, and 50 stays at z. The sum after the mark uses the real count, so 50 still makes 100.
    // A sum of 18 has no tier, while 20, 60, 100 and 200 show the four names.
    const struct {
        const char* product;
        int count;
        const char* digest;
    } kCases[] = {
        {"acoin1", 9, "PD1: 90000000000000!18"},
        {"acoin4", 1, "PD1: 00010000000000!20 VIP-Bronze"},
        {"abooster2", 12, "PD1: 000000000000c0!60 VIP-Silver"},
        {"acoin1", 50, "PD1: z0000000000000!100 VIP-Gold"},
        {"spsale1", 20, "PD1: 0000000k000000!200 VIP-Platinum"},
    };
    for (const auto& each : kCases) {
        // Overwriting the same entry leaves one product in the log for each case.
        g_sPurchaseLogInfo[0] = {each.product, each.count};
        EXPECT_EQ(GetPurchaseDigest(), each.digest);
    }
}

} // namespace
