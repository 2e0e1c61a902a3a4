// Converts between UTF-8 and Java strings. JNI's own functions speak a dialect of UTF-8 and may abort on anything
// else, and texts here can come from the network, so Java's converter does the work.
#pragma once

#include <jni.h>
#include <string>

// A new local reference.
jstring ToJavaString(JNIEnv* env, const std::string& text);

// Null gives the empty text.
std::string FromJavaString(JNIEnv* env, jstring text);

// Clears a pending exception, and answers whether there was one.
bool ClearException(JNIEnv* env);

// Releases the local references made while it lives.
class CLocalFrame {
public:
    explicit CLocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    CLocalFrame(const CLocalFrame&) = delete;
    ~CLocalFrame() { Close(nullptr); }

    // Ends the frame early, and answers a reference to `kept` that outlives it.
    jobject Close(jobject kept);

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* m_env;
    bool m_pushed;
};
