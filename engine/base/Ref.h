// Reference-counted objects, the pointer that counts them and the one way to make them.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // What `make` calls. A subclass hides it with a public `init` that takes whatever it needs.
    bool init() { return true; }

    static std::size_t liveCount();
    // Whether one holder alone keeps it: for a cache, that nothing else uses it.
    bool isHeldOnce() const { return _references == 1; }
    // The same for caches that share it.
    bool isHeldOnlyBy(int holders) const { return _references == holders; }

private:
    template <class>
    friend class RefPtr;
    void retain() { ++_references; }
    void release();

    int _references = 0;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }
    ~RefPtr() {
        if (_object) _object->release();
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

// Keeps an object alive until the end of the current step.
void autorelease(Ref* object);
// Ends those leases. The director calls it between steps.
void drainAutoreleased();

// Constructs a T and calls its `init`. The result lives to the end of the step unless a parent or a
// RefPtr holds it by then; it is null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    const RefPtr<T> object = new T;
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    autorelease(object);
    return object;
}

}  // namespace engine
