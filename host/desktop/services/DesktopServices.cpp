/*
 * Answers the library's host calls from a table of functions keyed by class path, method name and
 * signature. The constructor fills the table through the Offer methods and installs the object as
 * host last, so no call meets a half-filled table. Methods that report back later go through
 * AnswerLater, which finds a callback stored by registerNatives and queues it on the answer
 * thread. The store's methods share two sets, the products listed and the products owned.
 */
#include "host/desktop/services/DesktopServices.h"

#include "framework/bridges/JovStore.h"
#include "framework/core/JovHostClasses.h"
#include "framework/core/JovSettings.h"
#include "framework/core/JovString.h"
#include "host/desktop/services/Device.h"

using namespace JovHost;
using namespace std::chrono_literals;
using hostcall::Arguments;

namespace {

constexpr char kModel[] = "Desktop";
constexpr char kPackageName[] = "com.quorvanegame.zendara";
constexpr char kVersion[] = "2.6.7";
constexpr char kBuildNumber[] = "267";
constexpr char kSandboxPrice[] = "FREE";

constexpr auto kStoreDelay = 300ms;
constexpr auto kAdLength = 1500ms;

// Methods are keyed with their signature, natives and text fields without one. Class `a/B`, name
// `Run` and signature `()V` give `a/B.Run()V`.
std::string Key(const char* classPath, const char* name, const char* signature = "") {
    return JovFormat("%s.%s%s", classPath, name, signature);
}

// std::get throws when the argument holds another type, so the signature a method is offered under
// must agree with the index read here.
const std::string& Text(Arguments arguments, size_t index = 0) {
    return std::get<std::string>(arguments[index]);
}

// The message holds subject, body and recipient in that order, while the address puts the
// recipient first. Encoding keeps an `&` in the subject or body from starting a new field.
std::string MailAddress(Arguments message) {
    return "mailto:" + JovPercentEncode(Text(message, 2), "@_~.-") + "?subject=" + JovPercentEncode(Text(message, 0)) +
           "&body=" + JovPercentEncode(Text(message, 1));
}

void Ignore(Arguments /*arguments*/) {}

template <class T>
auto Always(T answer) {
    // The answer is worked out once, when the method is offered, and copied on each call. A value
    // that can change needs a function of its own.
    return [answer](Arguments) { return answer; };
}

} // namespace

CDesktopServices::CDesktopServices(const SDesktopServicesOptions& options)
    : m_online(options.online), m_opener(options.opener) {
    OfferDeviceQueries();
    OfferAnalytics();
    OfferSharing();
    OfferAds(kAppLovinAds);
    OfferAds(kMillennialAds);
    Offer({kMillennialAds, "SetApID", kTakesText}, Ignore);
    OfferStore();
    hostcall::setHost(this);
}

CDesktopServices::~CDesktopServices() {
    // Unset before any member goes. The answer thread is the last member and so is joined first,
    // while the sets and tables still exist.
    hostcall::setHost(nullptr);
}

std::optional<hostcall::Value> CDesktopServices::call(const hostcall::Method& method, Arguments arguments) {
    // The signature is part of the key, so a method asked for with another signature counts as
    // unknown and gives nothing.
    const auto found = m_methods.find(Key(method.classPath, method.name, method.signature));
    if (found == m_methods.end())
        return std::nullopt;
    return found->second(arguments);
}

std::optional<std::string> CDesktopServices::readTextField(const char* classPath, const char* name) {
    if (Key(classPath, name) != Key(kBuild, "MODEL"))
        return std::nullopt;
    return kModel;
}

bool CDesktopServices::registerNatives(const char* classPath, std::span<const hostcall::Native> natives) {
    for (const hostcall::Native& native : natives)
        m_natives[Key(classPath, native.name)] = native.function;
    return true;
}

template <class Function>
void CDesktopServices::Offer(const hostcall::Method& method, Function function) {
    // Gives functions of different result types one common form. The branch is chosen at compile
    // time, because a void result cannot be passed to Value. A void method answers with a default
    // Value, which call still returns as an answer, unlike the nullopt for an unknown method.
    m_methods[Key(method.classPath, method.name, method.signature)] = [function](Arguments arguments) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, Arguments>>) {
            function(arguments);
            return hostcall::Value();
        } else {
            return hostcall::Value(function(arguments));
        }
    };
}

void CDesktopServices::AnswerLater(std::chrono::milliseconds delay, const char* classPath, const char* native,
                                   std::vector<hostcall::Value> arguments) {
    // The native is looked up now, not when the answer falls due, so one that is not registered
    // yet gets no answer at all. The bound function owns the arguments, which therefore outlive
    // the call that queued them.
    if (const auto found = m_natives.find(Key(classPath, native)); found != m_natives.end())
        m_answers.After(delay, std::bind_front(found->second, std::move(arguments)));
}

void CDesktopServices::OfferDeviceQueries() {
    Offer({kHelper, "GetVersionString", kGivesText}, Always(kVersion));
    Offer({kHelper, "GetBuildString", kGivesText}, Always(kBuildNumber));
    Offer({kHelper, "GetPackageName", kGivesText}, Always(kPackageName));
    Offer({kHelper, "GetOSVersionString", kGivesText}, Always(device::OsVersion()));
    Offer({kHelper, "GetCountryCode", kGivesText}, Always(device::CountryCode()));
    // Asked anew on each call, unlike the version and country above, which are fixed when the
    // services are made.
    Offer({kHelper, "GenerateGUID", kGivesText}, [](Arguments) { return device::NewGuid(); });
    Offer({kHelper, "IsAppInstalled", kTakesTextGivesFlag}, [](Arguments app) { return Text(app) == kPackageName; });
    Offer({kHelper, "IsAudioAlreadyPlaying", kGivesFlag}, Always(false));
    Offer({kHelper, "GetAvailMemory", kGivesLong}, [](Arguments) { return device::AvailableMemory(); });
    Offer({kHelper, "CallGC", kPlain}, Ignore);
    Offer({kHelper, "Vibrate", kPlain}, Ignore);
    Offer({kHelper, "CheckReachability", kGivesInt}, Always(m_online ? 1 : 0));
    Offer({kHelper, "PathExists", kTakesTextGivesFlag}, [](Arguments path) { return device::PathExists(Text(path)); });
    Offer({kHelper, "RemoveDir", kTakesTextGivesFlag},
          [](Arguments path) { return device::RemoveDownloadedFolder(Text(path)); });
}

void CDesktopServices::OfferAnalytics() {
    Offer({kHelper, "InitAnalytics", kTakesText}, Ignore);
    Offer({kHelper, "LogEvent", kTakesText}, Ignore);
    Offer({kHelper, "LogEventWithParam", kTakesThreeTexts}, Ignore);
}

void CDesktopServices::OfferSharing() {
    Offer({kHelper, "OpenURL", kTakesText}, [this](Arguments address) { m_opener.Open(Text(address)); });
    Offer({kHelper, "SendFacebook", kTakesText},
          [this](Arguments query) { m_opener.Open(JovLib::g_sSettings.socialPostUrl + Text(query)); });
    Offer({kHelper, "SendTwitter", kTakesText},
          [this](Arguments tweet) { m_opener.Open(JovLib::g_sSettings.tweetUrl + JovPercentEncode(Text(tweet))); });

    // Serves both mail methods: of the five texts that ComposeEmail takes, only the first three
    // are read.
    const auto mail = [this](Arguments message) { m_opener.Open(MailAddress(message)); };
    Offer({kHelper, "SendEmail", kTakesThreeTexts}, mail);
    Offer({kHelper, "ComposeEmail", kTakesFiveTexts}, mail);

    Offer({kHelper, "CanSendMessage", kGivesFlag}, Always(false));
    Offer({kHelper, "ComposeMessage", kTakesText}, Ignore);
}

void CDesktopServices::OfferAds(const char* providerClass) {
    // Makes the function for one kind of ad from its two callbacks. Offline, InterstitialShow
    // leads to CallInterstitialErrorCallback, after the same 1500 ms as a success. The class path
    // is captured as a bare pointer, so it must outlive the services.
    const auto show = [=, this](const char* done, const char* failed) {
        return [=, this](Arguments) { AnswerLater(kAdLength, providerClass, m_online ? done : failed); };
    };
    Offer({providerClass, "InterstitialCache", kPlain}, Ignore);
    Offer({providerClass, "InterstitialIsReady", kGivesFlag}, Always(m_online));
    Offer({providerClass, "InterstitialShow", kPlain},
          show("CallInterstitialDoneCallback", "CallInterstitialErrorCallback"));
    Offer({providerClass, "IncentivizedVideoCache", kPlain}, Ignore);
    Offer({providerClass, "IncentivizedVideoIsReady", kGivesFlag}, Always(m_online));
    Offer({providerClass, "IncentivizedVideoShow", kPlain}, show("CallVideoDoneCallback", "CallVideoErrorCallback"));
}

void CDesktopServices::OfferStore() {
    Offer({kStore, "InitStore", kTakesText}, Ignore);
    Offer({kStore, "StartIAPService", kPlain}, Ignore);
    Offer({kStore, "IsStoreAvailable", kGivesFlag}, Always(true));
    Offer({kStore, "CanMakePurchases", kGivesFlag}, Always(true));

    Offer({kStore, "ClearProductList", kPlain}, [this](Arguments) { m_listedProducts.clear(); });
    // Only the name is kept and the flag is not read. Listing a product twice changes nothing.
    Offer({kStore, "AddToProductList", kTakesTextAndFlag},
          [this](Arguments product) { m_listedProducts.insert(Text(product)); });
    Offer({kStore, "RequestProductList", kPlain},
          [this](Arguments) { AnswerLater(kStoreDelay, kStore, "ProductRequestCallback"); });
    // A product not listed since the last ClearProductList has an empty price.
    Offer({kStore, "GetItemPrice", kTakesTextGivesText},
          [this](Arguments product) { return m_listedProducts.contains(Text(product)) ? kSandboxPrice : ""; });

    Offer({kStore, "PurchaseItem", kTakesText}, [this](Arguments product) {
        // The purchase is recorded at once, though its answer comes 300 ms later. Buying the same
        // product twice without consuming it answers Purchased, then AlreadyOwned.
        const bool isNew = m_ownedProducts.insert(Text(product)).second;
        const int32_t status = isNew ? kJovPurchase_Purchased : kJovPurchase_AlreadyOwned;
        AnswerLater(kStoreDelay, kStore, "BuyProductCallback", {Text(product), status});
    });
    // Without delay: the game credits on this answer, and the sandbox forgets its purchases when the process ends.
    Offer({kStore, "ConsumeProduct", kTakesTextAndFlag}, [this](Arguments product) {
        // Erasing gives 0 for a product that is not owned, so a second consumption of one purchase
        // reports false. Even at 0 ms the callback comes from the answer thread, not from within
        // this call.
        const bool wasOwned = m_ownedProducts.erase(Text(product)) > 0;
        AnswerLater(0ms, kStore, "ConsumeProductCallback", {Text(product), wasOwned});
    });
    Offer({kStore, "CheckForPurchasedConsumables", kPlain}, [this](Arguments) {
        // Each owned product gets its own callback, in the set's sorted order, and stays owned
        // until it is consumed. With none owned, no callback comes.
        for (const std::string& product : m_ownedProducts)
            AnswerLater(kStoreDelay, kStore, "RestoreProductCallback", {product});
    });
}
