/*
 * Keeps a tree of reference-counted nodes and derives what each one shows and where from its own
 * state and its ancestors'. Displayed colour and opacity are pushed down to the children when they
 * change, while transforms are worked out on demand by walking up the parents. Entering and
 * leaving the scene also travels down the tree, resuming or pausing the actions and timers filed
 * under a node's address in the Stage's scheduler and action manager. State setters call
 * changed(), so that a keeper of reusable trees can later bring just the touched nodes back to new
 * with restoreNodeState and restoreChildOrder.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/action.h"
#include "engine/action_manager.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace gx {

// Allocated by the first add call, so a node without listeners carries only a null pointer.
// Removing a listener leaves the struct in place, even when empty.
struct Node::Listeners {
    std::vector<RefPtr<TouchListener>> touch;
    std::vector<RefPtr<KeyListener>> key;
};

namespace {
// One counter for all nodes, raised at each insert or reorder, so a later arrival has a higher
// number whichever parent it joins. It is a plain integer, so trees must be edited from one
// thread.
unsigned g_arrival = 0;
// Returned by reference when listeners_ is null, so callers can loop over the result without a
// check.
const std::vector<RefPtr<TouchListener>> kNoTouch;
const std::vector<RefPtr<KeyListener>> kNoKey;
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
} // namespace

Node* Node::create() {
    auto* n = new Node();
    n->init();
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    if (keptSlot_) *keptSlot_ = nullptr;
    // A node can go while off the scene with timers or paused actions still filed under its address.
    // Whatever was filed under the address goes, even what was filed there past the node's own calls,
    // and the pause with it: a node made later at the same address starts afresh.
    Stage& stage = Stage::instance();
    stage.scheduler().forgetTarget(this);
    // A child someone else still holds outlives this node, so its parent pointer is cleared before
    // the release. The listeners below get the same treatment, since they are reference-counted
    // too.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    if (listeners_) {
        for (auto& l : listeners_->touch)
            l->setOwner(nullptr);
        for (auto& l : listeners_->key)
            l->setOwner(nullptr);
    }
}

// ---- children ----

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    child->changed();
    child->tag_ = tag;
    // Goes through the two-argument virtual overload, so a subclass that overrides that one sees
    // tagged and named adds as well.
    addChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child) return;
    child->changed();
    child->name_ = name;
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    // A node has one parent; adding it elsewhere first would leave it listed twice.
    if (!child || child == this || child->parent_) return;
    insertChild(child, z);
    // A parent already on the scene brings the child in at once. If the parent's own transition
    // has not finished, the child gets that second call later, when onEnterTransitionDidFinish
    // walks down from the parent.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
    // Without this the child would show its own colour and opacity until one of them was next set.
    if (s_.cascadeColor_) child->updateDisplayedColor(s_.displayedColor_);
    if (s_.cascadeOpacity_) child->updateDisplayedOpacity(s_.displayedOpacity_);
}

// Only links the child in; the enter hooks and the cascading of colour and opacity are left to the
// caller, as addChild does them.
void Node::insertChild(Node* child, int z) {
    changed();
    child->changed();
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = ++g_arrival;
    // The newcomer has the highest arrival number, so the end is its right place unless its z is
    // below the last child's. With z values 0 and 5 listed, adding 5 keeps the list sorted, while
    // adding 3 marks it for sorting.
    if (!children_.empty() && !reorderDirty_) {
        const Node* last = children_.back();
        if (last->z_ > z) reorderDirty_ = true;
    }
    children_.push_back(child);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    changed();
    child->changed();
    // The exit hooks and cleanup run while parent_ is still set, so they can reach the parent. The
    // release comes last because it may destroy the child.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Exit hooks may touch the list; take it over first.
    std::vector<Node*> kids;
    kids.swap(children_);
    changed();
    for (Node* c : kids) {
        c->changed();
        if (running_) {
            c->onExitTransitionDidStart();
            c->onExit();
        }
        if (cleanup) c->cleanup();
        c->parent_ = nullptr;
        c->release();
    }
    reorderDirty_ = false;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent drops its reference here, which may destroy this node; a caller without a
    // reference of its own must not use it afterwards.
    if (parent_) parent_->removeChild(this, cleanup);
}

// getChildren() sorts first, so when several children share a tag the first in z-order is
// returned. The lookup by name works the same way.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

// Descends one name at a time: "Panel/Button_ok" finds the slash at 5, steps into "Panel", then
// takes the rest from 6 and stops. Empty parts are skipped, so "Panel//Button_ok" gives the same
// node. A name that is not found makes n null, which ends the loop and is returned.
Node* Node::getChildByPath(const std::string& path) const {
    const Node* n = this;
    size_t start = 0;
    while (n && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) n = n->getChildByName(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(n);
}

// The reference is to the live list, so adding or removing children while looping over it
// invalidates the loop. Code that calls hooks uses forEachChildKept instead.
const std::vector<Node*>& Node::getChildren() const {
    sortAllChildren();
    return children_;
}

void Node::sortAllChildren() const {
    if (!reorderDirty_) return;
    changed();
    // std::sort does not keep the order of equal elements; the arrival number settles ties, so
    // siblings with the same z stay in the order they were added.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->z_ < b->z_ || (a->z_ == b->z_ && a->arrival_ < b->arrival_);
    });
    reorderDirty_ = false;
}

// Even with an unchanged z the child takes a new arrival number, and so moves behind its siblings
// of that z in the list.
void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    changed();
    child->changed();
    child->z_ = z;
    child->arrival_ = ++g_arrival;
    reorderDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        // With no parent there is no order to disturb: the z is just stored, and addChild(child)
        // reads it back when the node is added.
        changed();
        z_ = z;
    }
}

// ---- spaces ----

AffineTransform Node::getNodeToParentTransform() const {
    // parent point = position + R * K * S * (p - anchor), rotation clockwise, skew as shear.
    const float rad = s_.rotation_ * kDegToRad;
    const float cr = std::cos(rad), sr = std::sin(rad);
    const float kx = std::tan(s_.skewX_ * kDegToRad), ky = std::tan(s_.skewY_ * kDegToRad);
    // S: diag(sx, sy); K: [[1, kx], [ky, 1]]; R (clockwise): [[cr, sr], [-sr, cr]].
    const float k00 = s_.scaleX_, k01 = kx * s_.scaleY_, k10 = ky * s_.scaleX_, k11 = s_.scaleY_;
    // The matrix is R * K * S multiplied out. At 90 degrees with scale 1 and no skew it gives m00
    // = 0, m01 = 1, m10 = -1, m11 = 0, so the point (1, 0) goes to (0, -1): clockwise with y
    // pointing up.
    const float m00 = cr * k00 + sr * k10, m01 = cr * k01 + sr * k11;
    const float m10 = -sr * k00 + cr * k10, m11 = -sr * k01 + cr * k11;
    const Vec2 ap = getAnchorPointInPoints();
    // The translation below is chosen so that the anchor lands on origin. For a 100 x 50 node with
    // anchor (0.5, 0.5) at position (10, 20), ap is (50, 25). Unrotated and unscaled, tx and ty
    // are -40 and -5, centring the node on its position. With ignoreAnchor_ on, origin becomes
    // (60, 45) and tx and ty are 10 and 20, so the corner sits on the position.
    const Vec2 origin = s_.ignoreAnchor_ ? s_.position_ + ap : s_.position_;
    AffineTransform t;
    t.a = m00;
    t.b = m10;
    t.c = m01;
    t.d = m11;
    t.tx = origin.x - (m00 * ap.x + m01 * ap.y);
    t.ty = origin.y - (m10 * ap.x + m11 * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after those below it, so the order matters. Nothing is
    // cached: a call costs one matrix per level up to the root.
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.concat(p->getNodeToParentTransform());
    return t;
}

Vec2 Node::convertToWorldSpace(const Vec2& p) const { return getNodeToWorldTransform().apply(p); }

// A zero scale on this node or an ancestor flattens the space, and the transform then has no true
// inverse.
Vec2 Node::convertToNodeSpace(const Vec2& p) const { return getNodeToWorldTransform().inverted().apply(p); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& p) const {
    return convertToWorldSpace(p + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& p) const {
    return convertToNodeSpace(p) - getAnchorPointInPoints();
}

namespace {
// All four corners are needed, because rotation or skew can make any of them the extreme one. A
// 100 x 50 node turned 90 degrees about its corner spans x from 0 to 50 and y from -100 to 0,
// giving a 50 x 100 box.
Rect boundsOf(const AffineTransform& t, const Size& s) {
    const Vec2 pts[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                         t.apply({s.width, s.height})};
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
} // namespace

Rect Node::getBoundingBox() const { return boundsOf(getNodeToParentTransform(), s_.size_); }

Rect Node::getWorldBoundingBox() const { return boundsOf(getNodeToWorldTransform(), s_.size_); }

// ---- look ----

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->s_.visible_) return false;
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    changed();
    s_.opacity_ = opacity;
    uint8_t parentOpacity = 255;
    // Only a cascading parent dims the node; otherwise 255 stands in, which leaves the node's own
    // opacity unchanged.
    if (parent_ && parent_->s_.cascadeOpacity_) parentOpacity = parent_->s_.displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under a parent shown at 128 gives 16384 / 255 = 64.
    const auto shown = static_cast<uint8_t>(s_.opacity_ * parentOpacity / 255);
    // Unchanged, the children already show what follows from it: a tree added under a cascading parent
    // is not walked again at every level.
    if (shown == s_.displayedOpacity_) return;
    changed();
    s_.displayedOpacity_ = shown;
    if (s_.cascadeOpacity_)
        for (Node* c : children_)
            c->updateDisplayedOpacity(s_.displayedOpacity_);
}

void Node::setColor(const Color3B& c) {
    changed();
    s_.color_ = c;
    // White plays the part 255 plays for opacity: multiplying by it leaves each channel as it was.
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->s_.cascadeColor_) parentColor = parent_->s_.displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& p) {
    const Color3B shown(static_cast<uint8_t>(s_.color_.r * p.r / 255), static_cast<uint8_t>(s_.color_.g * p.g / 255),
                        static_cast<uint8_t>(s_.color_.b * p.b / 255));
    if (shown == s_.displayedColor_) return;
    changed();
    s_.displayedColor_ = shown;
    if (s_.cascadeColor_)
        for (Node* c : children_)
            c->updateDisplayedColor(s_.displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    if (s_.cascadeOpacity_ == on) return;
    changed();
    s_.cascadeOpacity_ = on;
    // Switching cascading off passes the neutral 255, so the children return to their own opacity;
    // switching it on multiplies this node's displayed opacity in.
    for (Node* c : children_)
        c->updateDisplayedOpacity(on ? s_.displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    if (s_.cascadeColor_ == on) return;
    changed();
    s_.cascadeColor_ = on;
    for (Node* c : children_)
        c->updateDisplayedColor(on ? s_.displayedColor_ : Color3B::WHITE);
}

// ---- life ----

template <class Fn> void Node::forEachChildKept(Fn fn) {
    // Hooks may add or remove children: walk a copy that keeps each alive. Most nodes have a few
    // children or none, and rows of cards or tiles a few dozen (a mahjong seat's discards 46), which
    // the copy holds without an allocation of its own.
    constexpr size_t kInline = 64;
    const size_t n = children_.size();
    if (n == 0) return;
    if (n <= kInline) {
        Node* kept[kInline];
        std::copy(children_.begin(), children_.end(), kept);
        // All children are retained before the first fn call, because a hook on one child may
        // remove a sibling further on, and the parent's reference may be the last.
        for (size_t i = 0; i < n; ++i)
            kept[i]->retain();
        for (size_t i = 0; i < n; ++i)
            fn(kept[i]);
        for (size_t i = 0; i < n; ++i)
            kept[i]->release();
        return;
    }
    // The RefPtr copies do the retaining here, and release the children when the vector goes.
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        fn(c.get());
}

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children are walked, so a child added by a hook is entered by addChild
    // itself; it is not in the copy being walked.
    running_ = true;
    if (filed_) resume();
    forEachChildKept([this](Node* c) {
        // An earlier hook may have moved this child away or already entered it, so both are
        // checked at the moment of the call.
        if (c->parent_ == this && !c->running_) c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChildKept([this](Node* c) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    // Paused, not dropped: a node removed without cleanup keeps its actions and timers, and
    // onEnter resumes them when it comes back.
    if (filed_) pause();
    running_ = false;
    // A node off the scene has no transition to finish: as a new one, it leaves no mark of the scene.
    transitionFinished_ = false;
    forEachChildKept([this](Node* c) {
        if (c->parent_ == this && c->running_) c->onExit();
    });
}

void Node::cleanup() {
    // filed_ stays set afterwards, because a pause can outlast the timers and the next onEnter
    // still has to lift it.
    if (filed_) {
        stopAllActions();
        unscheduleAllCallbacks();
    }
    forEachChildKept([](Node* c) { c->cleanup(); });
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Needed before the action is added: filed_ is what makes onEnter call resume(). An action run
    // on a node off the scene starts paused (!running_) and would otherwise stay so after the node
    // enters.
    noteFiled();
    Stage::instance().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Stage::instance().actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Stage::instance().actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Stage::instance().actionManager().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Stage::instance().actionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Stage::instance().actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Stage::instance().actionManager().getNumberOfRunningActionsInTarget(this);
}

// ---- timers ----

void Node::schedule(Scheduler::Callback cb, const std::string& key) { schedule(std::move(cb), 0.f, key); }

void Node::schedule(Scheduler::Callback cb, float interval, const std::string& key) {
    schedule(std::move(cb), interval, Scheduler::kRepeatForever, 0.f, key);
}

// The shorter overloads and scheduleOnce all end here, so keyed timers are marked as filed, and
// started paused when off the scene, in this one place.
void Node::schedule(Scheduler::Callback cb, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    noteFiled();
    Stage::instance().scheduler().schedule(std::move(cb), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(Scheduler::Callback cb, float delay, const std::string& key) {
    schedule(std::move(cb), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Stage::instance().scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Stage::instance().scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() { Stage::instance().scheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdateWithPriority(int priority) {
    noteFiled();
    // The callback captures this without holding a reference; the destructor's forgetTarget(this)
    // is what removes it before the node is gone.
    Stage::instance().scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() { Stage::instance().scheduler().unscheduleUpdate(this); }

// Marks the node as filed even if it has no timers or actions, so entering the scene later lifts a
// pause made by hand as well.
void Node::pause() {
    // A pause outlasts the node's timers: what it schedules later starts paused too.
    noteFiled();
    Stage::instance().scheduler().pauseTarget(this);
    Stage::instance().actionManager().pauseTarget(this);
}

void Node::resume() {
    Stage::instance().scheduler().resumeTarget(this);
    Stage::instance().actionManager().resumeTarget(this);
}

// ---- listeners ----

void Node::addTouchListener(TouchListener* l) {
    if (!l) return;
    changed();
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    l->setOwner(this);
    listeners_->touch.emplace_back(l);
}

void Node::removeTouchListener(TouchListener* l) {
    if (!listeners_ || !l) return;
    changed();
    auto& v = listeners_->touch;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->get() == l) {
            // The owner is cleared before the erase, since the list may hold the last reference to
            // the listener. The loop must then stop, because the erase invalidates its iterator.
            l->setOwner(nullptr);
            v.erase(it);
            break;
        }
    }
}

void Node::addKeyListener(KeyListener* l) {
    if (!l) return;
    changed();
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    l->setOwner(this);
    listeners_->key.emplace_back(l);
}

void Node::removeKeyListener(KeyListener* l) {
    if (!listeners_ || !l) return;
    changed();
    auto& v = listeners_->key;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->get() == l) {
            l->setOwner(nullptr);
            v.erase(it);
            break;
        }
    }
}

// ---- reuse ----

void Node::changed() const {
    if (changed_) return;
    changed_ = true;
    if (keptChanges_) keptChanges_->push_back(const_cast<Node*>(this));
}

// True for an exact Node only. A subclass may hold state that restoreNodeState does not know, so
// it has to override this to be reused.
bool Node::restorable() const { return typeid(*this) == typeid(Node); }

void Node::restoreFrom(const Node& fresh) { restoreNodeState(fresh); }

// Leaves running_, parent_, arrival_ and children_ alone, so the node must already be off the
// scene, and its children are put back separately by restoreChildOrder.
void Node::restoreNodeState(const Node& fresh, TouchListener* keep) {
    if (filed_) {
        stopAllActions();
        // Forgetting the target, unlike unscheduling its timers, also drops a pause, which would
        // otherwise hold back whatever the reused node schedules.
        Stage::instance().scheduler().forgetTarget(this);
        filed_ = fresh.filed_;
    }
    expireWeakRefs();
    if (name_ != fresh.name_) name_ = fresh.name_;
    tag_ = fresh.tag_;
    z_ = fresh.z_;
    reorderDirty_ = fresh.reorderDirty_;
    s_ = fresh.s_;
    transitionFinished_ = fresh.transitionFinished_;
    userData_ = fresh.userData_;
    if (!(userObject_ == fresh.userObject_)) userObject_ = fresh.userObject_;
    // When the kept listener is the only one left there is nothing to undo, and the list is not
    // rebuilt.
    const bool onlyKept = listeners_ && keep && listeners_->key.empty() && listeners_->touch.size() == 1 &&
                          listeners_->touch[0].get() == keep;
    if (listeners_ && !onlyKept) {
        // Holds the kept listener across the reset below, which drops the list's reference and
        // could otherwise destroy it before it is added again.
        RefPtr<TouchListener> kept;
        for (auto& l : listeners_->touch) {
            if (l.get() == keep)
                kept = l;
            else
                l->setOwner(nullptr);
        }
        for (auto& l : listeners_->key)
            l->setOwner(nullptr);
        listeners_.reset();
        if (kept) addTouchListener(kept.get());
    }
}

bool Node::restoreChildOrder(Node* const* kids, size_t n) {
    if (children_.size() != n) return false;
    // A node has one parent and is listed once: n children that all name this node are the n now.
    for (size_t i = 0; i < n; ++i)
        if (kids[i]->parent_ != this) return false;
    // same means the list already has the maker's order; arrived means the arrival numbers rise in
    // that order, so a later sort would keep it for equal z. Both must hold for the children to be
    // left as they are.
    bool arrived = true, same = true;
    for (size_t i = 0; i < n; ++i) {
        same = same && children_[i] == kids[i];
        arrived = arrived && (i == 0 || kids[i]->arrival_ > kids[i - 1]->arrival_);
    }
    if (same && arrived) return true;
    // Overwrites the list with the same children in another order, so no reference counts change.
    std::copy(kids, kids + n, children_.begin());
    // As the maker added them: arriving in this order, unsorted where a z-order falls.
    reorderDirty_ = false;
    for (size_t i = 0; i < n; ++i) {
        // The numbers are renewed for all children or for none. If A, B, C arrived as 4, 5, 6 and
        // A was reordered to 7, the rise is broken, and with the counter at 7 they become 8, 9,
        // 10.
        if (!arrived) kids[i]->arrival_ = ++g_arrival;
        if (i > 0 && kids[i - 1]->z_ > kids[i]->z_) reorderDirty_ = true;
    }
    return true;
}

const std::vector<RefPtr<TouchListener>>& Node::touchListeners() const {
    return listeners_ ? listeners_->touch : kNoTouch;
}

const std::vector<RefPtr<KeyListener>>& Node::keyListeners() const {
    return listeners_ ? listeners_->key : kNoKey;
}

} // namespace gx
