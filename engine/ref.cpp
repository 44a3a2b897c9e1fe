/*
 * Keeps the intrusive count behind shared objects: one is born with a count of 1, and autorelease
 * leaves that reference to the pool, whose drain drops it.
 */
#include "engine/ref.h"

#include <algorithm>
#include <cassert>

namespace gx {

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

void Ref::release() {
    assert(count_ > 0);
    if (--count_ == 0) delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() {
    if (!alive_) {
        alive_ = std::make_shared<bool>(true);
        weakRefTaken();
    }
    return alive_;
}

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

ReleasePool::~ReleasePool() {
    // Releasing can add new objects, so draining repeats, but for at most 16 rounds so that exit
    // cannot loop forever.
    for (int i = 0; i < 16 && !objects_.empty(); ++i)
        drain();
}

void ReleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others: those go to the next drain.
    draining_.swap(objects_);
    for (Ref* r : draining_)
        r->release();
    draining_.clear();
}

bool ReleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace gx
