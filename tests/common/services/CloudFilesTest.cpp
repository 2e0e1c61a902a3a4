// What the lines of the cloud's text files do. CloudChainTest.cpp has the lines that fetch further files.
#include "framework/core/JovLib.h"
#include "services/AppceleratorWrapper.h"
#include "services/RewardedVideo.h"
#include "tests/support/StateTest.h"

using testing::ElementsAre;

namespace {

using CClient = CAppceleratorWrapper;

class CloudFiles : public CStateTest {
protected:
    // Writes the text to a file, runs the given parser on it, and expects the parser to delete the
    // file once it is read.
    void Parse(void (CClient::*parser)(const char*), const std::string& text) {
        m_documents.Write("file.txt", text);
        (m_client->*parser)(m_documents.Path("file.txt").c_str());
        EXPECT_FALSE(m_documents.Has("file.txt"));
    }

    void Status(const std::string& text) { Parse(&CClient::ParseStatusFile, text); }

    engine::RefPtr<CClient> m_owner = new CClient;
    // The plain pointer serves the ->* call above, while m_owner keeps the client alive. It is set
    // from m_owner and so must be declared after it.
    CClient* m_client = m_owner;
};

TEST_F(CloudFiles, StatusNumbersOutOfRangeFallBack) {
    for (const auto& [line, type] :
         {std::pair("sale", 1), {"sale,2", 2}, {"sale,3", 3}, {"sale,5", 1}, {"sale_duration,60", 0}}) {
        // Reset for each line, so that a type left by the line before cannot pass for a result.
        // The duration line on its own starts no sale.
        g_eSaleType = kSale_None;
        Status(line);
        EXPECT_EQ(g_eSaleType, type) << line;
    }
    EXPECT_EQ(g_dwTimedSaleDuration, 60);

    // Values from 5 to 250 count and are multiplied by 100, so 250 gives 25000. Just outside, 4
    // and 251 fall back to 2500.
    for (const auto& [coins, credits] : {std::pair("4", 2500), {"5", 500}, {"250", 25000}, {"251", 2500}}) {
        Status(std::string("daily_bonus_per_game,") + coins);
        EXPECT_EQ(g_nDailyBonusCredits, credits) << coins;
    }
    // Types 1 and 2 give one more than their number; anything else leaves experience at its normal
    // rate.
    for (const auto& [type, multiplier] : {std::pair("2", 3), {"3", 1}, {"1", 2}, {"", 1}}) {
        Status(std::string("xp_bonus,") + type);
        EXPECT_EQ(g_nSpecialXPMult, multiplier) << type;
    }
}

TEST_F(CloudFiles, ALoyaltyBonusIsCappedAndGivenOnce) {
    // Line ends are mixed here, with a blank line and a lone carriage return, and every line must
    // still be found.
    Status("version,1\r\n\r\nonline\rloyalty_coin_bonus,3,50000\r\n");
    EXPECT_TRUE(m_client->m_bOnline);
    // Takes the bonus away while reading it, so that the next status has to grant it anew to be
    // noticed.
    EXPECT_EQ(std::exchange(g_nLoyaltyCoinBonus, 0), 1000000);
    Status("loyalty_coin_bonus,3,50000\nloyalty_coin_bonus,4");
    EXPECT_EQ(g_nLoyaltyCoinBonus, 0);
    // Version 3 has been given already. Version 4 comes without an amount, so it gives nothing and
    // does not use up its number.
    EXPECT_EQ(g_nLoyaltyCoinBonusVersion, 3);
}

TEST_F(CloudFiles, TheStatusSwitchesVideoProviders) {
    // Six readings name providers more often than the list has places, and it must stop at four.
    for (int read = 0; read < 6; ++read)
        Status("incentivized_ads,applovin\nincentivized_ads,Flurry");
    EXPECT_EQ(g_nIncentivizedAdPriorityCount, 4);
    EXPECT_THAT(g_bIncentivizedAdProviders, ElementsAre(true, false, false, false));
    // NONE empties the list of priorities; All then allows each provider without giving any of
    // them a priority.
    Status("incentivized_ads,NONE\nincentivized_ads,All");
    EXPECT_THAT(g_nIncentivizedAdPriorities, ElementsAre(-1, -1, -1, -1));
    EXPECT_THAT(g_bIncentivizedAdProviders, ElementsAre(true, true, true, true));
}

// The device runs version 9, so the forced build for 9.0.0 replaces the general 10 with 20. The
// later line for version 8 has no build and changes nothing. The optional build for 9.0.1 does not
// apply yet, which leaves 11 and a version of 0.
TEST_F(CloudFiles, AnUpdateForAnOSVersionHoldsFromThatVersionOn) {
    g_nOSMajor = 9;
    Parse(&CClient::ParseUpdateFile, "version,7\nsoftware,forced,10\nsoftware,optional,11\n"
                                     "os_forced,9,0,0,20\nos_forced,8,0\nos_optional,9,0,1,21\n");
    int major = 0, minor = 0, revision = 0, build = 0;
    EXPECT_EQ(m_client->GetMinForcedOSVersion(&major, &minor, &revision, &build), 20);
    EXPECT_EQ(major, 9);
    EXPECT_EQ(m_client->GetMinOptionalOSVersion(&major, &minor, &revision, &build), 11);
    EXPECT_EQ(major, 0);
    EXPECT_EQ(m_client->m_nUpdateVersion, 7);
}

TEST_F(CloudFiles, ASupportFileLeavesGrantsAndSetsSwitches) {
    FindGame("kq")->installed = true;
    Parse(&CClient::ParseSupportFile, "credits,5000000000\nadd_credits,-20\nboosters,3\nadd_boosters,4\nlevel,3\n"
                                      "unlocks,2\npurchase\nrewards,0\nanalytics,0\nkeychain,1\n"
                                      "clear_install,kq\nclear_install,mx\nclear_install,../..\n"
                                      R"(message,One,\ntwo \\n \q\)");
    // Does not fit in 32 bits, so the amount must be read and kept in a wider type.
    EXPECT_EQ(m_client->m_nSupportCredits, 5000000000);
    EXPECT_EQ(m_client->m_nSupportAddCredits, -20);
    EXPECT_EQ(m_client->m_nSupportWands, 3);
    EXPECT_EQ(m_client->m_nSupportAddWands, 4);
    EXPECT_EQ(m_client->m_nSupportExperience, 2000);
    EXPECT_EQ(m_client->m_nSupportUnlocks, 2);
    // The message keeps its comma. Backslash and n become a line break, a doubled backslash
    // becomes one, an unknown escape loses its backslash, and a lone one at the end is dropped.
    EXPECT_STREQ(m_client->m_szSupportMessage, "One,\ntwo \\n q");
    EXPECT_TRUE(g_bMadePurchase && JovLib::g_bDisableAnalytics && m_documents.Has("vq_jovdata.dat"));
    EXPECT_FALSE(g_bRewardVideosEnabled || JovLib::g_bDisableKeychain || FindGame("kq")->installed);
    // Of the three clear_install lines, just kq leads to a folder being removed.
    EXPECT_THAT(m_host.TakeCalls(),
                ElementsAre(testing::_, "JovLibHelper.RemoveDir(" + m_documents.Path("assets/kq") + ")"));

    Parse(&CClient::ParseSupportFile, "message," + std::string(1000, 'x'));
    EXPECT_EQ(m_client->m_szSupportMessage, std::string(258, 'x'));
    // A new support file starts from nothing, so grants of the last one are not given twice.
    EXPECT_EQ(m_client->m_nSupportCredits, 0);
}

TEST_F(CloudFiles, OnlyADateSetsTheClock) {
    setenv("TZ", "UTC", 1);
    tzset();
    // A reply that is no date, or a date with an early year or impossible fields, must leave the
    // clock alone.
    for (const char* reply : {"", "<html>", "1999-01-01 00:00:00", "200 OK", "2024-13-45 99:00:00"}) {
        m_client->ParseServerTime(reply);
        EXPECT_EQ(GetTimeInSeconds(), kNow) << reply;
    }
    m_client->ParseServerTime("2024-01-01 06:00:00" + std::string(1000, ' '));
    // The reply is read as six hours ahead of UTC, so 06:00 becomes midnight. That is 19723 days
    // of 86400 seconds, the day checked next.
    EXPECT_EQ(GetTimeInSeconds(), 1704067200);
    EXPECT_EQ(m_client->m_dwServerDay, 19723);
}

} // namespace
