// The native half of BridgesTest.java: it runs the real bridges over the real glue, and reports what they answered.
#include "framework/bridges/JovAds.h"
#include "framework/bridges/JovAnalytics.h"
#include "framework/bridges/JovSocial.h"
#include "framework/bridges/JovStore.h"
#include "framework/core/JovDevice.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "framework/net/JovReachability.h"
#include "host/jni/glue/JniHost.h"
#include "host/jni/glue/JniText.h"
#include "platform/engine/Scheduler.h"

#include <thread>

namespace {

// Serves only as the context pointer for the store's callbacks, which ignore it.
CJovStore s_store;
std::string s_heard;

// Only appends, and nothing empties the text, so each reading holds all that was heard since the
// library was loaded.
void Hear(const std::string& what) {
    s_heard += what + ";";
}

} // namespace

extern "C" {

// The host is static because the bridges keep using its address long after this function returns.
// It is installed here so that it is in place before Java can call any function below.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    static CJniHost host(machine);
    hostcall::setHost(&host);
    return JNI_VERSION_1_6;
}

// One answer of each type is packed into a single text, with bars between the groups, for the Java
// side to compare.
JNIEXPORT jstring Java_BridgesTest_askEachKindOfResult(JNIEnv* env, jclass) {
    char version[20] = "";
    char price[20] = "";
    JovLibSetAndroidPlatform();
    // Often enough to overflow the local references, were any left behind.
    for (int i = 0; i < 100; ++i) {
        GetVersionString(version, sizeof version);
        CJovStore::GetItemPrice("pack", price, sizeof price);
    }
    return ToJavaString(env,
                        JovFormat("%s|%s|%s|%d|%lld|%d%d%d", JovLib::g_szModelName, version, price, CheckReachability(),
                                  static_cast<long long>(JovGetAvailableMem()), CJovSocial::CanSendMessage(),
                                  JovIsAppInstalled("here"), JovIsAppInstalled("no")));
}

JNIEXPORT void Java_BridgesTest_passEachKindOfArgument(JNIEnv*, jclass) {
    CJovAnalytics analytics;
    analytics.init("key");
    // The first text holds a character that JNI's modified UTF-8 writes as a surrogate pair, and
    // the second a byte that is never valid in UTF-8. Both have to be converted before Java can
    // take them.
    analytics.logEventWithParam("Spin", "slot \U0001F3B0", "broken \xFF");
    JovVibrate();
    // The null stands among real texts to show that one missing argument does not disturb its
    // neighbours.
    CJovSocial::ComposeEmail("a", "b", nullptr, "d", "e");
    CJovStore::ConsumeProduct("pack", true);
}

JNIEXPORT jstring Java_BridgesTest_askWhatIsMissing(JNIEnv* env, jclass) {
    // Filled beforehand so that the report shows what a null answer does to the caller's buffer.
    char build[20] = "unchanged";
    GetBuildString(build, sizeof build);
    CJovAds::Init(kJovAdProvider_Millennial);
    CJovAds::MillennialIncentivizedVideoShow();
    int unattached = -1;
    // A new native thread is not attached to the Java machine. The -1 shows whether an answer came
    // at all, and the join makes the result ready before it is read.
    std::thread([&] { unattached = CheckReachability(); }).join();

    return ToJavaString(env, JovFormat("null text: %s, no method: %d%d, no class: %d, throws: %d, no field: %d, "
                                       "unattached: %d",
                                       build, CJovStore::IsStoreAvailable(), CJovStore::CanMakePurchases(),
                                       CJovAds::MillennialIncentivizedVideoIsReady(), CJovFile::PathExists("x"),
                                       hostcall::readTextField("android/os/Build", "BRAND").has_value(), unattached));
}

// The callbacks are set before InitStore and RegisterNativeCallbacks, so that an early report from
// Java already finds its listener. Each one writes its arguments into the shared text.
JNIEXPORT void Java_BridgesTest_listen(JNIEnv*, jclass) {
    CJovStore::SetRequestProductsCallBack(&s_store, [](void*) { Hear("products"); });
    CJovStore::SetBuyProductCallback(
        &s_store, [](void*, const char* id, int status) { Hear(JovFormat("buy %s %d", id, status)); });
    CJovStore::SetConsumeProductCallback(
        &s_store, [](void*, const char* id, bool ok) { Hear(JovFormat("consume %s %d", id, ok)); });
    CJovStore::InitStore("key");

    CJovAds::SetVideoDoneCallback([] { Hear("video done"); });
    CJovAds::SetVideoCancelledCallback([] { Hear("video cancelled"); });
    CJovAds::SetOfferWallCreditCallback([](int credit) { Hear(JovFormat("credit %d", credit)); });
    CJovAds::RegisterNativeCallbacks(kJovAdProvider_Supersonic);
}

JNIEXPORT jstring Java_BridgesTest_heard(JNIEnv* env, jclass) {
    return ToJavaString(env, s_heard);
}

// Lets the Java test decide when callbacks waiting on the scheduler run; no game time passes.
JNIEXPORT void Java_BridgesTest_runFrame(JNIEnv*, jclass) {
    engine::Scheduler::shared().tick(0);
}
}
