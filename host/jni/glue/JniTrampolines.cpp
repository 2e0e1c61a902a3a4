/*
 * Makes functions that JNI can call directly, one for each pair of parameter list and slot.
 * TrampolineFor puts a native's target into a slot and hands out the Enter made for that slot.
 * When Java calls it, Enter converts its parameters to Values and passes them to the target found
 * there. Slots are not given back.
 */
#include "host/jni/glue/JniTrampolines.h"

#include "host/jni/glue/JniText.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace {

// The limit on different targets, shared by all shapes.
constexpr size_t kSlotCount = 16;

using Target = void (*)(hostcall::Arguments);

// Filled on the main thread, read on the host's.
std::array<std::atomic<Target>, kSlotCount> s_targets;

hostcall::Value Convert(JNIEnv* /*env*/, jint number) {
    return int32_t{number};
}

// Without this overload a jboolean would be promoted to jint and arrive as a number.
hostcall::Value Convert(JNIEnv* /*env*/, jboolean flag) {
    return flag != JNI_FALSE;
}

hostcall::Value Convert(JNIEnv* env, jstring text) {
    return FromJavaString(env, text);
}

template <class... Parameters>
struct STrampolines {
    template <size_t Slot>
    static void JNICALL Enter([[maybe_unused]] JNIEnv* env, jclass, Parameters... parameters) {
        const std::array<hostcall::Value, sizeof...(Parameters)> arguments = {Convert(env, parameters)...};
        // The slot is part of the function's type, which is how a bare function knows its target.
        s_targets[Slot].load()(arguments);
    }

    template <size_t... Slots>
    static void* Pick(size_t slot, std::index_sequence<Slots...>) {
        // The slot is known only at run time, but Enter needs it at compile time, so all instances
        // go into a table: slot 2 picks Enter<2>.
        return std::array{reinterpret_cast<void*>(&Enter<Slots>)...}[slot];
    }

    static void* ForSlot(size_t slot) { return Pick(slot, std::make_index_sequence<kSlotCount>()); }
};

struct SShape {
    std::string_view signature;
    void* (*forSlot)(size_t);
};

constexpr SShape kShapes[] = {
    {"()V", STrampolines<>::ForSlot},
    {"(I)V", STrampolines<jint>::ForSlot},
    {"(Ljava/lang/String;)V", STrampolines<jstring>::ForSlot},
    {"(Ljava/lang/String;I)V", STrampolines<jstring, jint>::ForSlot},
    {"(Ljava/lang/String;Z)V", STrampolines<jstring, jboolean>::ForSlot},
};

} // namespace

void* TrampolineFor(const hostcall::Native& native) {
    const SShape* shape = std::ranges::find(kShapes, std::string_view(native.signature), &SShape::signature);
    // Takes the first slot that is free or already holds this function, so registering it again
    // uses up no other.
    const auto slot = std::ranges::find_if(s_targets, [&](Target taken) { return !taken || taken == native.function; });
    if (shape == std::end(kShapes) || slot == s_targets.end())
        return nullptr;
    *slot = native.function;
    return shape->forSlot(static_cast<size_t>(slot - s_targets.begin()));
}
