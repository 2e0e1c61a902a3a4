// State that lasts for the whole process.
#pragma once

namespace engine {

// The one `T` that goes with `Tag`. It is never destroyed, so the order of static destructors cannot matter to it.
template <class T, class Tag = T>
T& lasting() {
    static T* const object = new T;
    return *object;
}

} // namespace engine
