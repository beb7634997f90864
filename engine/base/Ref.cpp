#include "engine/base/Ref.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Ref::Ref() = default;
Ref::~Ref() = default;

void Ref::retain() { ++m_refCount; }

void Ref::release() {
    if (m_refCount == 0) {
        // Over-release: the object is already being destroyed. Refuse rather
        // than delete twice.
        std::fprintf(stderr, "engine: release() of an object with no reference left\n");
        return;
    }
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Releasing may destroy objects whose destructors autorelease others;
    // keep going until nothing is left.
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(m_objects);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace engine
