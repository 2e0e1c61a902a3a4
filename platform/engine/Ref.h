// Intrusive reference counts and the autorelease pool. Main thread only.
#pragma once

#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Keeps the object alive at least until the end of the frame.
    void autorelease();
    int referenceCount() const { return m_references; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    template <class>
    friend class RefPtr;
    void retain() { ++m_references; }
    void release();

    int m_references = 0;
};

// An owning pointer to a `Ref`. It converts to and from a plain pointer, which owns nothing.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) {
        if (m_object)
            m_object->Ref::retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() {
        if (m_object)
            m_object->Ref::release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void reset() { *this = nullptr; }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

// Makes an object that lives until the end of the frame, or for as long as a parent or a `RefPtr` holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// Lets go of everything autoreleased so far. The director does so after each frame.
void drainAutoreleasePool();

} // namespace engine
