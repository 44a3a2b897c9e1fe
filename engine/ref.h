#pragma once
// Engine objects are shared through an intrusive count: a parent retains its children, an action
// retains its target while it runs, a pool releases what was made during one step unless someone kept
// it. Weak handles let a callback find out whether its object still exists.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace gx {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++count_; }
    // Deletes the object when the last reference goes.
    void release();
    // Hands one reference to the current release pool, which drops it at the end of the step.
    Ref* autorelease();
    unsigned getReferenceCount() const { return count_; }

    // Shared flag that turns false when the object is destroyed (weak handles hold it).
    const std::shared_ptr<bool>& aliveFlag();

protected:
    // For an object reused as new: the weak handles taken so far see it as gone.
    void expireWeakRefs() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }
    bool hasWeakRefs() const { return alive_ != nullptr; }
    // The first weak handle to the object was just taken.
    virtual void weakRefTaken() {}

private:
    unsigned count_ = 1;
    std::shared_ptr<bool> alive_;
};

// Drops the references handed to it; the stage drains it at the end of every step.
class ReleasePool {
public:
    static ReleasePool& instance();
    ~ReleasePool();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases everything collected so far (objects added while draining wait for the next drain).
    void drain();
    size_t size() const { return objects_.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

// Owning pointer: retains on copy, releases on destruction.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U> RefPtr(const RefPtr<U>& o) : p_(o.get()) {
        if (p_) p_->retain();
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Does not keep the object alive; get() gives null once it is gone.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* p) : p_(p) {
        if (p) alive_ = p->aliveFlag();
    }
    T* get() const { return (alive_ && *alive_) ? p_ : nullptr; }
    bool expired() const { return get() == nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }

private:
    T* p_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace gx
