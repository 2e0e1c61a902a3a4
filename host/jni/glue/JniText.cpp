/*
 * Passes text over the JNI border as byte arrays and lets Java's String convert from and to UTF-8.
 * Both converters work inside a CLocalFrame, so their temporary references go when they return. An
 * exception is cleared and gives null or the empty text.
 */
#include "host/jni/glue/JniText.h"

#include <utility>

jobject CLocalFrame::Close(jobject kept) {
    // The exchange lets the frame be popped only once, as the destructor calls Close again. If the
    // push had failed, nothing is popped.
    return std::exchange(m_pushed, false) ? m_env->PopLocalFrame(kept) : kept;
}

bool ClearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    if (pending)
        env->ExceptionClear();
    return pending;
}

jstring ToJavaString(JNIEnv* env, const std::string& text) {
    CLocalFrame frame(env);
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (ClearException(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
    // The string belongs to the frame, so it has to leave through Close or its reference would die
    // here.
    return ClearException(env) ? nullptr : static_cast<jstring>(frame.Close(string));
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const CLocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (ClearException(env))
        return {};

    // Counts bytes, not characters: "é" takes 2.
    const jsize length = env->GetArrayLength(bytes);
    std::string result(static_cast<size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}
