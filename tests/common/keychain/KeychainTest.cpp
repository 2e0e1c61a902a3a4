// The player's mirror in the keychain, as a platform that has one would see it.
#include <cstring>
#include <map>

#include "framework/bridges/JovKeychain.h"
#include "framework/core/JovLib.h"
#include "state/save/Settings.h"
#include "tests/support/StateTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {
std::map<std::string, std::string> s_keychain;
}

// The map answers for the platform here. strcpy returns out, which is not null, so a found key
// gives true; a missing key leaves out untouched. The buffer must hold the value and its
// terminator.
bool CJovKeychain::ReadKeyPairString(const char* key, char* out) {
    return s_keychain.contains(key) && std::strcpy(out, s_keychain[key].c_str());
}

bool CJovKeychain::WriteKeyPairString(const char* key, const char* value) {
    s_keychain[key] = value;
    return true;
}

bool CJovKeychain::DeleteKeyPair(const char* key) {
    return s_keychain.erase(key) > 0;
}

namespace {

class Keychain : public CStateTest {
protected:
    Keychain() {
        s_keychain.clear();
        // The map and this flag outlive a single test, and SupportCanClearItAndSwitchItOff leaves
        // the flag set.
        JovLib::g_bDisableKeychain = false;
        ResetGlobalData(false);
    }
};

TEST_F(Keychain, WhatIsDearestOutlivesTheFiles) {
    g_nCreditsAvailable = 123456;
    g_nNumWandsOwned = 7;
    g_nExperience = 250000;
    FindGame("dr2")->locked = FindGame("tb")->locked = false;
    ASSERT_TRUE(CSettings().SaveBinary("lost.dat"));
    // A std::map is walked in key order, hence the alphabetical list. Unlocked gives each code
    // three characters, padded with a space: "mx ", "dr2", "tb " and "dq " are the four games
    // counted below.
    EXPECT_THAT(s_keychain, ElementsAre(Pair("Boosters", "7"), Pair("Credits", "123456"), Pair("RealLevel", "3"),
                                        Pair("Unlocked", "mx dr2tb dq ")));

    ResetGlobalData(false);
    LoadPlayer();
    EXPECT_EQ(g_nCreditsAvailable, 123456);
    EXPECT_EQ(g_nNumWandsOwned, 7);
    // The mirror holds level 3, not the 250000 itself, so the exact figure is lost.
    EXPECT_EQ(g_nExperience, 200100);
    EXPECT_EQ(GetNumGamesUnlocked(), 4);
    EXPECT_FALSE(FindGame("dr2")->lockShown || FindGame("tb")->lockShown);
}

TEST_F(Keychain, ItRaisesASavedPlayerButNeverLowersOne) {
    g_nCreditsAvailable = 500;
    g_nNumWandsOwned = 9;
    ASSERT_TRUE(SavePlayer());
    // Each value is weighed on its own: 900 credits beat the saved 500, while 2 wands lose to 9.
    // Level carries the experience as it stands, unlike RealLevel.
    s_keychain = {{"Credits", "900"}, {"Boosters", "2"}, {"Level", "777"}};

    ResetGlobalData(false);
    LoadPlayer();
    EXPECT_EQ(g_nCreditsAvailable, 900);
    EXPECT_EQ(g_nNumWandsOwned, 9);
    EXPECT_EQ(g_nExperience, 777);
}

TEST_F(Keychain, SupportCanClearItAndSwitchItOff) {
    CSettings::SaveDataToKeychain();
    // This key is not among those the first test sees saved, yet clearing must remove it too.
    s_keychain["Level"] = "1";
    CSettings::ClearKeychain();
    EXPECT_THAT(s_keychain, IsEmpty());

    JovLib::g_bDisableKeychain = true;
    s_keychain = {{"Credits", "900"}};
    LoadPlayer();
    EXPECT_EQ(g_nCreditsAvailable, 400000);
    EXPECT_THAT(s_keychain, ElementsAre(Pair("Credits", "900")));
}

} // namespace
