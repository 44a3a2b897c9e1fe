/*
 * Routes each touch or key to listeners on the running scene's nodes. A press walks the nodes
 * front to back and records who claimed it; later moves and the end go straight to those claims,
 * wherever the finger now is. Keys repeat the walk every time and leave no record. Handlers may
 * change the scene or the touch list, so the loops run over copies that hold references.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/stage.h"

namespace gx {

TouchListener* TouchListener::create() {
    auto* l = new TouchListener();
    l->autorelease();
    return l;
}

KeyListener* KeyListener::create() {
    auto* l = new KeyListener();
    l->autorelease();
    return l;
}

// Draw order: children below z 0, the node, the others; hidden subtrees are not drawn and hear nothing.
void InputDispatcher::collect(Node* n) {
    // The first loop stops at the first child with z 0 or above, so the split relies on the
    // children being in z order. With z values -1, 0 and 2, the order is the -1 child, the node,
    // then the other two.
    if (!n->isVisible()) return;
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        collect(kids[i]);
    if (n->hasListeners()) order_.push_back(n);
    for (; i < kids.size(); ++i)
        collect(kids[i]);
}

InputDispatcher::Active* InputDispatcher::find(int id) {
    for (auto& a : touches_)
        if (a.touch.id_ == id) return &a;
    return nullptr;
}

void InputDispatcher::touchDown(int id, const Vec2& p) {
    // A down for a touch still in progress means its end was lost: cancel the old one first.
    if (find(id)) finish(id, p, true);
    Active active;
    active.touch.id_ = id;
    active.touch.location_ = active.touch.previous_ = active.touch.start_ = p;

    order_.clear();
    if (Scene* scene = Stage::instance().getRunningScene()) collect(scene);
    // Reversed so that the node drawn last is asked first. The references keep nodes alive if a
    // handler removes them, while order_ holds bare pointers.
    std::vector<RefPtr<Node>> front(order_.rbegin(), order_.rend());
    bool swallowed = false;
    for (auto& node : front) {
        if (swallowed) break;
        // Checked again because a handler called earlier in this walk may have removed or hidden
        // the node.
        if (!node->isRunning() || !node->isVisibleInTree()) continue;
        std::vector<RefPtr<TouchListener>> listeners = node->touchListeners();
        for (auto& l : listeners) {
            if (!l->isEnabled() || l->getOwner() != node.get() || !l->onTouchBegan) continue;
            Event ev;
            ev.target_ = node.get();
            if (l->onTouchBegan(&active.touch, &ev)) {
                // A claim without swallowing lets the search go on, so one touch can have several
                // claimants.
                active.claims.push_back({l, node});
                if (l->isSwallowTouches()) {
                    swallowed = true;
                    break;
                }
            }
        }
    }
    // A touch nobody claimed is not stored, so its later moves and end find nothing and are
    // ignored.
    if (!active.claims.empty()) touches_.push_back(std::move(active));
}

void InputDispatcher::touchMove(int id, const Vec2& p) {
    Active* a = find(id);
    if (!a) return;
    // Keeps getDelta as the step since the last event: a move from (10, 10) to (14, 10) gives (4,
    // 0).
    a->touch.previous_ = a->touch.location_;
    a->touch.location_ = p;
    Touch touch = a->touch;
    // A handler may end this touch or begin another, which would invalidate a, so the loop uses
    // only the copies.
    std::vector<Claim> claims = a->claims;
    for (auto& c : claims) {
        if (!c.listener->onTouchMoved || c.listener->getOwner() != c.owner.get()) continue;
        Event ev;
        ev.target_ = c.owner.get();
        c.listener->onTouchMoved(&touch, &ev);
    }
}

void InputDispatcher::touchUp(int id, const Vec2& p) { finish(id, p, false); }

void InputDispatcher::touchCancel(int id, const Vec2& p) { finish(id, p, true); }

void InputDispatcher::finish(int id, const Vec2& p, bool cancelled) {
    Active* a = find(id);
    if (!a) return;
    a->touch.previous_ = a->touch.location_;
    a->touch.location_ = p;
    // The record leaves touches_ before any handler runs, so a handler that starts a touch with
    // the same id gets a fresh one and nobody hears this end twice.
    Active done = std::move(*a);
    touches_.erase(touches_.begin() + (a - touches_.data()));
    for (auto& c : done.claims) {
        auto& fn = cancelled ? c.listener->onTouchCancelled : c.listener->onTouchEnded;
        if (!fn || c.listener->getOwner() != c.owner.get()) continue;
        Event ev;
        ev.target_ = c.owner.get();
        fn(&done.touch, &ev);
    }
}

// The member pointer selects onKeyPressed or onKeyReleased, so both share one walk.
void InputDispatcher::dispatchKey(KeyCode key, std::function<void(KeyCode, Event*)> KeyListener::*handler) {
    order_.clear();
    if (Scene* scene = Stage::instance().getRunningScene()) collect(scene);
    std::vector<RefPtr<Node>> front(order_.rbegin(), order_.rend());
    // One event serves the whole walk, with only its target changed, and the first listener to
    // stop it ends the search.
    Event ev;
    for (auto& node : front) {
        if (!node->isRunning()) continue;
        std::vector<RefPtr<KeyListener>> listeners = node->keyListeners();
        for (auto& l : listeners) {
            if (!l->isEnabled() || l->getOwner() != node.get() || !((*l).*handler)) continue;
            ev.target_ = node.get();
            ((*l).*handler)(key, &ev);
            if (ev.isStopped()) return;
        }
    }
}

void InputDispatcher::keyPress(KeyCode key) { dispatchKey(key, &KeyListener::onKeyPressed); }

void InputDispatcher::keyRelease(KeyCode key) { dispatchKey(key, &KeyListener::onKeyReleased); }

void InputDispatcher::reset() { touches_.clear(); }

} // namespace gx
