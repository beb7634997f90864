#pragma once
// Intrusive reference counting shared by every engine object.
//
// A fresh object starts with a count of 1 owned by whoever called `new`.
// `autorelease()` hands that reference to the current pool, which releases it
// when the frame ends; containers (a parent node, an action manager) retain
// what they hold.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Singleton.h"

namespace engine {

class Ref {
public:
    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Schedules one release for the end of the current frame.
    Ref* autorelease();
    // The one way an object stays alive across a callback of its own that
    // may remove (and so release) it: called before calling out, it keeps
    // the object until the end of the current frame, whatever the callback
    // does. Menus, menu items and widgets use it around their callbacks.
    void keepAliveForFrame() {
        retain();
        autorelease();
    }
    unsigned int getReferenceCount() const { return m_refCount; }

    virtual ~Ref();

protected:
    Ref();

private:
    unsigned int m_refCount = 1;
};

// The pool drained by the director at the end of every frame.
// Never destroyed: objects still pooled at exit stay reachable and are not
// released after the rest of the engine is gone.
class AutoreleasePool : public Singleton<AutoreleasePool, resetOrder::kProcess> {
public:
    void addObject(Ref* object);
    // Releases every object added so far (objects added while clearing are
    // released too).
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

// Runs `initialize(object)` on an object just built with `new` and
// autoreleases it; returns nullptr (and frees the object) when that answers
// false, and for a null object. For creators whose constructor takes
// arguments or is private: the caller builds, this finishes.
template <typename T, typename Initialize>
T* autoreleaseIfInitialized(T* object, Initialize&& initialize) {
    if (object == nullptr) return nullptr;
    if (initialize(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Builds T with `new`, runs `initialize(object)` and autoreleases it;
// returns nullptr (and frees the object) when that answers false. For
// creators built on an initialiser other than init().
template <typename T, typename Initialize>
T* createWith(Initialize&& initialize) {
    return autoreleaseIfInitialized(new T(), static_cast<Initialize&&>(initialize));
}

// The same with init(args...).
template <typename T, typename... Args>
T* createWithInit(Args&&... args) {
    return createWith<T>([&](T* object) { return object->init(static_cast<Args&&>(args)...); });
}


// Retain/release helpers that tolerate null.
template <typename T>
inline void safeRetain(T* p) { if (p) p->retain(); }
template <typename T>
inline void safeRelease(T*& p) { if (p) { p->release(); p = nullptr; } }

}  // namespace engine
