/*
 * Carries the library's calls to static members of Java classes. Every public method goes through
 * WithClass, which gets the thread's environment, opens a local frame, finds the class, runs the
 * method's own lambda and clears any exception. In between, SToJava converts the arguments, and
 * Invoke picks the JNI function for the result. Texts are copied into C++ strings before the frame
 * releases their references.
 */
#include "host/jni/glue/JniHost.h"

#include "host/jni/glue/JniText.h"
#include "host/jni/glue/JniTrampolines.h"

#include <vector>

using hostcall::Value;

namespace {

// Fills the union member that JNI will read for each type of Value. JNI does not compare these
// with the method's signature, so the caller has to pass matching types.
struct SToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int32_t number) const { return {.i = number}; }
    jvalue operator()(int64_t number) const { return {.j = number}; }
    jvalue operator()(const std::string& text) const { return {.l = ToJavaString(env, text)}; }
};

std::optional<std::string> TextOf(JNIEnv* env, jobject string) {
    // The exception comes first, as most JNI calls are not allowed while one is pending. A null
    // string gives nullopt, which keeps it apart from an empty text.
    if (env->ExceptionCheck() || !string)
        return std::nullopt;
    return FromJavaString(env, static_cast<jstring>(string));
}

// A signature ends in its result's type.
std::optional<Value> Invoke(JNIEnv* env, jclass type, jmethodID method, std::string_view signature,
                            const jvalue* arguments) {
    // "(I)Z" ends in 'Z', a boolean. Any result that ends in ';' is read as a String, so methods
    // returning other classes do not fit here.
    switch (signature.back()) {
    // An empty Value inside a filled optional: the method ran, which nullopt would deny.
    case 'V': env->CallStaticVoidMethodA(type, method, arguments); return Value();
    case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    case 'I': return int32_t{env->CallStaticIntMethodA(type, method, arguments)};
    case 'J': return int64_t{env->CallStaticLongMethodA(type, method, arguments)};
    case ';': return TextOf(env, env->CallStaticObjectMethodA(type, method, arguments));
    default: return std::nullopt;
    }
}

bool Register(JNIEnv* env, jclass type, const hostcall::Native& native) {
    const JNINativeMethod binding = {const_cast<char*>(native.name), const_cast<char*>(native.signature),
                                     TrampolineFor(native)};
    const bool registered = binding.fnPtr && env->RegisterNatives(type, &binding, 1) == JNI_OK;
    // ClearException stands first so that it runs even after a failure. RegisterNatives throws
    // when the class lacks the method, and the next native needs an environment with nothing
    // pending.
    return !ClearException(env) && registered;
}

} // namespace

// What `use` makes of the class; an empty Result when there is no such class or an exception was thrown.
template <class Result, class Use>
Result CJniHost::WithClass(const char* classPath, Use use) const {
    JNIEnv* env = nullptr;
    // GetEnv only looks the thread up and does not attach it.
    if (m_machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return {};
    const CLocalFrame frame(env);
    jclass type = env->FindClass(classPath);
    Result result = type ? Result(use(env, type)) : Result();
    // What a method returns after it has thrown has no meaning, so the result is dropped.
    return ClearException(env) ? Result() : result;
}

std::optional<Value> CJniHost::call(const hostcall::Method& method, hostcall::Arguments arguments) {
    return WithClass<std::optional<Value>>(method.classPath, [&](JNIEnv* env, jclass type) -> std::optional<Value> {
        jmethodID id = env->GetStaticMethodID(type, method.name, method.signature);
        if (!id)
            return std::nullopt;
        std::vector<jvalue> converted;
        for (const Value& argument : arguments)
            converted.push_back(std::visit(SToJava{env}, argument));
        return Invoke(env, type, id, method.signature, converted.data());
    });
}

std::optional<std::string> CJniHost::readTextField(const char* classPath, const char* name) {
    return WithClass<std::optional<std::string>>(classPath, [&](JNIEnv* env, jclass type) {
        jfieldID field = env->GetStaticFieldID(type, name, "Ljava/lang/String;");
        // A missing field leaves an exception pending, and TextOf stops at that.
        return TextOf(env, field ? env->GetStaticObjectField(type, field) : nullptr);
    });
}

// One by one, so that a native which the class lacks does not cost it the others.
bool CJniHost::registerNatives(const char* classPath, std::span<const hostcall::Native> natives) {
    return WithClass<bool>(classPath, [&](JNIEnv* env, jclass type) {
        bool all = true;
        // Register stands to the left of && so that it is called for every native; the other way
        // round, the first failure would skip the rest.
        for (const hostcall::Native& native : natives)
            all = Register(env, type, native) && all;
        return all;
    });
}
