// What a Java host calls: the natives of JovNative.java.
#include "app/GameApplication.h"
#include "framework/core/JovSettings.h"
#include "host/jni/glue/JniHost.h"
#include "host/jni/glue/JniText.h"
#include "platform/engine/Director.h"
#include "platform/engine/Files.h"
#include "platform/engine/Input.h"

using engine::Director;
using engine::Input;

namespace {

// Lives until the process ends, which it does without a teardown.
engine::Application* s_application = nullptr;

// The surface counts y from the top and the game from the bottom: at a window height of 800, y 100
// becomes 700. Nothing is scaled, so the director's window size must be in surface units.
engine::Vec2 FromSurface(jfloat x, jfloat y) {
    return {x, Director::shared().windowSize().height - y};
}

} // namespace

extern "C" {

// The virtual machine runs this when it loads the library, before any native below. The host is
// static because setHost is given its address, which has to stay valid after the return.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    static CJniHost host(machine);
    hostcall::setHost(&host);
    return JNI_VERSION_1_4;
}

// JNI finds such a function by its name, which spells out the Java package, class and method;
// renaming either side alone breaks the link.
JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_setFolders(JNIEnv* env, jclass, jstring application,
                                                                 jstring documents) {
    engine::files::setApplicationPath(FromJavaString(env, application));
    engine::files::setWritablePath(FromJavaString(env, documents));
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_setServers(JNIEnv* env, jclass, jstring cloud, jstring time) {
    JovLib::g_sSettings.cloudUrl = FromJavaString(env, cloud);
    JovLib::g_sSettings.timeUrl = FromJavaString(env, time);
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_init(JNIEnv*, jclass, jint width, jint height) {
    // A repeated call keeps the running game and only has the renderer forget the old context. The
    // width and height passed then are ignored.
    if (s_application) {
        engine::Renderer::shared().forgetContext();
        return;
    }
    // Set before the launch, so that the game can already rely on the size while it starts.
    Director::shared().setWindowSize(width, height);
    s_application = new CGameApplication;
    // A failed launch is not reported here; the host learns of it from the result of step. The
    // application stays set, so a later init does not launch again.
    if (!s_application->launch())
        Director::shared().end();
}

JNIEXPORT jboolean Java_com_quorvanegame_jovlib_JovNative_step(JNIEnv*, jclass, jfloat seconds) {
    Director::shared().step(seconds);
    // Asked after the step, so a game that ends during this frame is reported at once. False tells
    // the host to stop.
    return !Director::shared().hasEnded();
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_draw(JNIEnv*, jclass) {
    Director::shared().draw();
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_touchBegan(JNIEnv*, jclass, jfloat x, jfloat y) {
    Input::shared().touchBegan(FromSurface(x, y));
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_touchMoved(JNIEnv*, jclass, jfloat x, jfloat y) {
    Input::shared().touchMoved(FromSurface(x, y));
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_touchEnded(JNIEnv*, jclass, jfloat x, jfloat y) {
    Input::shared().touchEnded(FromSurface(x, y));
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_touchCancelled(JNIEnv*, jclass) {
    Input::shared().touchCancelled();
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_backKeyPressed(JNIEnv*, jclass) {
    Input::shared().backKeyPressed();
}

// A host may be paused and resumed before it has a surface.
JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_pause(JNIEnv*, jclass) {
    // A pause that comes before init is dropped, not remembered for later.
    if (s_application)
        s_application->enterBackground();
}

JNIEXPORT void Java_com_quorvanegame_jovlib_JovNative_resume(JNIEnv*, jclass) {
    if (s_application)
        s_application->enterForeground();
}

} // extern "C"
