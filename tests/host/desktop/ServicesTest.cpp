#include "host/desktop/services/DesktopServices.h"

#include "framework/bridges/JovAds.h"
#include "framework/bridges/JovSocial.h"
#include "framework/bridges/JovStore.h"
#include "framework/core/JovDevice.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovHostClasses.h"
#include "framework/net/JovReachability.h"
#include "platform/engine/Scheduler.h"
#include "tests/support/DocumentsFolder.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/wait.h>

using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

// The order matters: the flush completes the answers under way, and the tick then runs the
// callbacks. A request made inside such a callback needs another delivery.
void DeliverAnswers(CDesktopServices& services) {
    services.FlushAnswers();
    engine::Scheduler::shared().tick(0);
}

// What the library may ask of a phone. A method that the desktop lacks, or answers in another type, would leave the
// game on its fallback without a word.
TEST(DesktopServices, AnswersEveryMethodThatTheLibraryCalls) {
    using namespace JovHost;
    const CDocumentsFolder folder;
    CDesktopServices host({.opener = ""});
    std::vector<hostcall::Method> methods = {
        {kHelper, "InitAnalytics", kTakesText},
        {kHelper, "LogEvent", kTakesText},
        {kHelper, "LogEventWithParam", kTakesThreeTexts},
        {kHelper, "OpenURL", kTakesText},
        {kHelper, "SendFacebook", kTakesText},
        {kHelper, "SendTwitter", kTakesText},
        {kHelper, "SendEmail", kTakesThreeTexts},
        {kHelper, "ComposeEmail", kTakesFiveTexts},
        {kHelper, "ComposeMessage", kTakesText},
        {kHelper, "CanSendMessage", kGivesFlag},
        {kHelper, "CheckReachability", kGivesInt},
        {kHelper, "RemoveDir", kTakesTextGivesFlag},
        {kHelper, "PathExists", kTakesTextGivesFlag},
        {kHelper, "GetVersionString", kGivesText},
        {kHelper, "GetBuildString", kGivesText},
        {kHelper, "GetPackageName", kGivesText},
        {kHelper, "GetOSVersionString", kGivesText},
        {kHelper, "GetCountryCode", kGivesText},
        {kHelper, "GenerateGUID", kGivesText},
        {kHelper, "IsAppInstalled", kTakesTextGivesFlag},
        {kHelper, "IsAudioAlreadyPlaying", kGivesFlag},
        {kHelper, "GetAvailMemory", kGivesLong},
        {kHelper, "CallGC", kPlain},
        {kHelper, "Vibrate", kPlain},
        {kMillennialAds, "SetApID", kTakesText},
        {kStore, "InitStore", kTakesText},
        {kStore, "StartIAPService", kPlain},
        {kStore, "IsStoreAvailable", kGivesFlag},
        {kStore, "ClearProductList", kPlain},
        {kStore, "AddToProductList", kTakesTextAndFlag},
        {kStore, "CanMakePurchases", kGivesFlag},
        {kStore, "RequestProductList", kPlain},
        {kStore, "PurchaseItem", kTakesText},
        {kStore, "GetItemPrice", kTakesTextGivesText},
        {kStore, "ConsumeProduct", kTakesTextAndFlag},
        {kStore, "CheckForPurchasedConsumables", kPlain},
    };
    // The two ad providers share these six names, so their rows are built here instead of being
    // listed twice.
    for (const char* provider : {kAppLovinAds, kMillennialAds}) {
        for (const char* name :
             {"InterstitialCache", "InterstitialShow", "IncentivizedVideoCache", "IncentivizedVideoShow"})
            methods.push_back({provider, name, kPlain});
        for (const char* name : {"InterstitialIsReady", "IncentivizedVideoIsReady"})
            methods.push_back({provider, name, kGivesFlag});
    }

    // The arguments that the signature names, and the type of the result that it ends in.
    const auto argumentsOf = [](std::string_view signature) {
        // Starts after the opening bracket and reads one type at a time. A class name is skipped
        // up to its semicolon and stands for a text, so "(Ljava/lang/String;Z)V" gives "x" and
        // true. Any letter other than L or Z becomes the int 1.
        std::vector<hostcall::Value> arguments;
        for (size_t i = 1; signature[i] != ')'; ++i) {
            if (signature[i] == 'L') {
                arguments.emplace_back(std::string("x"));
                i = signature.find(';', i);
            } else if (signature[i] == 'Z') {
                arguments.emplace_back(true);
            } else {
                arguments.emplace_back(int32_t{1});
            }
        }
        return arguments;
    };
    // The numbers are positions among the alternatives of hostcall::Value and must follow their
    // order. A text result ends in the semicolon of its class name, which is why it falls to the
    // default.
    const auto resultIndexOf = [](std::string_view signature) -> size_t {
        switch (signature.back()) {
        case 'V': return 0;
        case 'Z': return 1;
        case 'I': return 2;
        case 'J': return 3;
        default: return 4;
        }
    };
    for (const hostcall::Method& method : methods) {
        const std::vector<hostcall::Value> arguments = argumentsOf(method.signature);
        const std::optional<hostcall::Value> answer = host.call(method, arguments);
        // An empty optional means that the host does not know the method. A method without a
        // result still answers, with the alternative at index 0.
        ASSERT_TRUE(answer) << method.classPath << "." << method.name;
        EXPECT_EQ(answer->index(), resultIndexOf(method.signature)) << method.name;
    }
    EXPECT_EQ(host.readTextField(kBuild, "MODEL"), "Desktop");
}

TEST(DesktopServices, APurchaseIsConsumedOnceHoweverOftenItIsReported) {
    CDesktopServices services;
    const CJovStore store;
    int credited = 0;
    // Consumes on each report, whatever its status, so a purchase reported twice is also consumed
    // twice.
    CJovStore::SetBuyProductCallback(&credited,
                                     [](void*, const char* id, int) { CJovStore::ConsumeProduct(id, true); });
    // Adds the flag as 0 or 1, so only a consumption that succeeded raises the count.
    CJovStore::SetConsumeProductCallback(&credited,
                                         [](void* count, const char*, bool ok) { *static_cast<int*>(count) += ok; });
    CJovStore::InitStore("key");

    const sJovProductInfo pack = {"pack", true, 199};
    CJovStore::LoadStore(1, &pack);
    CJovStore::RequestProductList();
    // The list must arrive before the price is asked for and the store counts as ready.
    DeliverAnswers(services);
    char price[16] = "";
    CJovStore::GetItemPrice(pack.id, price, sizeof price);
    EXPECT_TRUE(CJovStore::m_bIsStoreReady && CJovStore::CanMakePurchases());
    // The desktop's own price text is expected here, not one made from the 199 above.
    EXPECT_STREQ(price, "FREE");

    CJovStore::PurchaseItem(pack.id);
    // Asked before the purchase is delivered, so the same item can be reported by both routes.
    CJovStore::ProcessConsumables(1, &pack);
    DeliverAnswers(services);
    EXPECT_EQ(CJovStore::m_nTransactionStatus, kJovPurchase_Purchased);
    // The first delivery brought the purchase, whose callback asked for the consumption; this one
    // brings the answer to that.
    DeliverAnswers(services);
    EXPECT_EQ(credited, 1);
}

TEST(DesktopServices, AVideoEndsByItself) {
    const CDesktopServices services;
    // Static because the callback is a plain function pointer, and so its lambda can capture
    // nothing.
    static bool done = false;
    CJovAds::Init(kJovAdProvider_AppLovin);
    CJovAds::SetVideoDoneCallback([] { done = true; });
    ASSERT_TRUE(CJovAds::AppLovinIncentivizedVideoIsReady());
    CJovAds::AppLovinIncentivizedVideoShow();
    // Nothing flushes the answers here: the video has to end in real time, and the ticks let its
    // callback run. The limit is 1000 waits of 10 ms, about ten seconds.
    for (int wait = 0; !done; ++wait) {
        ASSERT_LT(wait, 1000) << "the video never ended";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine::Scheduler::shared().tick(0);
    }
}

TEST(DesktopServices, OfflineThereIsNoNetworkAndNoVideo) {
    // With the default options the same two questions are answered with 1 and true in the
    // neighbouring tests, so the difference comes from this option alone.
    const CDesktopServices services({.online = false});
    CJovAds::Init(kJovAdProvider_AppLovin);
    EXPECT_EQ(CheckReachability(), 0);
    EXPECT_FALSE(CJovAds::AppLovinIncentivizedVideoIsReady());
}

TEST(DesktopServices, DescribesTheDevice) {
    // Set before the host is built, so that it is in place whenever the locale is read. The
    // country is the part between the underscore and the dot, GB.
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    const CDesktopServices services;
    char first[kJovDeviceTextSize], second[kJovDeviceTextSize];
    JovGenerateGUID(first);
    JovGenerateGUID(second);
    EXPECT_THAT(first, MatchesRegex("[0-9A-F]{32}"));
    EXPECT_STRNE(first, second);
    EXPECT_STREQ(JovGetCountryCode(), "GB");
    EXPECT_GT(JovGetAvailableMem(), 0);
    EXPECT_EQ(CheckReachability(), 1);
}

TEST(DesktopServices, RemovesDownloadedFoldersAndNothingElse) {
    const CDesktopServices services;
    const CDocumentsFolder folder;
    for (const char* file : {"assets/tz/images/a.png", "assets/gw/b.png", "ud.dat", "../outside/c"})
        folder.Write(file, "x");

    // After the dots are resolved, "assets/.." is the documents folder itself and
    // "assets/../../outside" is a folder beside it. A path that merely begins with the right
    // folder is therefore not enough.
    for (const char* refused : {"", "assets/..", "assets/../../outside", "ud.dat"})
        EXPECT_FALSE(CJovFile::RemoveDir(folder.Path(refused).c_str())) << refused;
    EXPECT_TRUE(CJovFile::RemoveDir(folder.Path("assets/tz").c_str()));
    // A folder that does not exist counts as removed.
    EXPECT_TRUE(CJovFile::RemoveDir(folder.Path("assets/never").c_str()));
    EXPECT_FALSE(CJovFile::PathExists(folder.Path("assets/tz").c_str()));
    EXPECT_THAT(folder.Files(), ElementsAre("../outside/c", "assets/gw/b.png", "ud.dat"));
}

TEST(DesktopServices, OnlyWebAndMailAddressesReachTheOpenerEachAsOneArgument) {
    const CDocumentsFolder folder;
    // The script adds one line for each argument to a log beside itself, so an address split in
    // two would show as two lines.
    folder.Write("opener", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
    // A newly written file has no execute permission, and without it the opener could not be
    // started.
    std::filesystem::permissions(folder.Path("opener"), std::filesystem::perms::owner_all);
    const CDesktopServices services({.opener = folder.Path("opener")});

    // Only the last of these may arrive. Its space, semicolon and "$(id)" would be changed or
    // acted on if a shell read the address.
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "https://example.com/a b;$(id)"})
        CJovSocial::OpenURL(address);
    // Waits until no child process is left, so that the log is complete and the web address comes
    // before the mail in it.
    while (wait(nullptr) > 0) {
    }
    // The question mark and equals sign in the address must arrive encoded, or "cc=x" would become
    // a field of the mail. The ampersand and line break are encoded for the same reason.
    CJovSocial::SendEmail("Hi & bye", "a\nb", "me@example.com?cc=x");
    while (wait(nullptr) > 0) {
    }

    EXPECT_EQ(folder.Read("opener.log"), "https://example.com/a b;$(id)\n"
                                         "mailto:me@example.com%3fcc%3dx?subject=Hi%20%26%20bye&body=a%0ab\n");
}

} // namespace
